// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "sim/engine/object_list.h"
#include "sim/engine/sim_sheet_object.h"
#include "sim/engine/sim_sheet_setup.h"
#include "sim/engine/sim_smart_frame.h"
#include <CT380DUDeveviduze/host/sheet.h>

#include <memory>
#include <vector>

namespace ct380::sim {

class SimDrawing;

// A sheet: its objects in display order (back to front), its smart frames among them, and its
// size.
class SimSheet final : public Sheet,
                       public ObjectListObserver,
                       public std::enable_shared_from_this<SimSheet> {
public:
    explicit SimSheet(QString name);
    ~SimSheet() override;

    Ref<ct380::SheetSetup> SheetSetup() const override;
    Ref<ct380::DrawingObjects> DrawingObjects() const override;
    Ref<ct380::SmartFrames> SmartFrames() const override;
    Ref<OstraApplication> Application() const override;

    const QString& Name() const noexcept { return name_; }
    void SetName(QString name) { name_ = std::move(name); }
    ObjectList& Objects() noexcept { return objects_; }
    const ObjectList& Objects() const noexcept { return objects_; }
    // Places an object in front of the others (taking it out of wherever it was).
    void Append(std::shared_ptr<SimDrawingObject> object);
    // The smart frames on the sheet, in the order they were placed.
    const std::vector<std::shared_ptr<SimSmartFrame>>& Frames() const noexcept { return frames_; }
    SimSheetSetup& Setup() const noexcept { return *setup_; }
    // The Parent of the objects on the sheet.
    const std::shared_ptr<SimSheetObject>& SheetObject() const;
    std::shared_ptr<SimDrawing> OwningDrawing() const { return drawing_.lock(); }
    void SetDrawing(std::weak_ptr<SimDrawing> drawing);

private:
    void ObjectInserted(SimDrawingObject& object) override;
    void ObjectRemoved(SimDrawingObject& object) override;

    QString name_;
    std::weak_ptr<SimDrawing> drawing_;
    std::shared_ptr<SimSheetSetup> setup_;
    std::vector<std::shared_ptr<SimSmartFrame>> frames_;
    mutable std::shared_ptr<SimSheetObject> sheetObject_;
    // Destroyed first; a list being destroyed no longer calls its observer.
    ObjectList objects_;
};

} // namespace ct380::sim
