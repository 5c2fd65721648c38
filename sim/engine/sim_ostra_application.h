// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "sim/engine/path_map.h"
#include "sim/engine/sim_components.h"
#include "sim/engine/sim_drawing.h"
#include "sim/engine/sim_object_set.h"
#include <CT380DUDeveviduze/host/ostra_application.h>

#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace ct380::sim {

// The engine's application object: the open drawings (one of them active), the windows, the
// component libraries, marked objects and object sets, and the commands. RunCommand carries
// out a subset of the engine's command numbers (engine_command_numbers.h) and logs the others;
// StartCommand hands a text to the command starter (the host's command framework) and logs it
// when the starter does not take it.
class SimOstraApplication final : public OstraApplication,
                                  public std::enable_shared_from_this<SimOstraApplication> {
public:
    // With one new, empty drawing open.
    SimOstraApplication();
    ~SimOstraApplication() override;
    SimOstraApplication(const SimOstraApplication&) = delete;
    SimOstraApplication& operator=(const SimOstraApplication&) = delete;

    Ref<Drawing> ActiveDrawing() const override;
    Ref<Drawing> ActiveDocument() const override;
    void StartCommand(const QString& commandText) override;
    void RunCommand(std::int32_t commandNumber) override;
    bool ScreenUpdating() const override;
    void SetScreenUpdating(bool on) override;
    Ref<ct380::Windows> Windows() const override;
    Ref<Window> DrawingWindow() const override;
    Ref<ct380::Components> Components() const override;
    Ref<ObjectSet> CreateObjectSet() override;
    std::int32_t ObjectSetMode() const override;
    Ref<ct380::DrawingObjects> MarkedObjects() const override;
    void ClearMarkedObjects() override;

    SimDrawing& ActiveSimDrawing() const { return *drawings_[active_]; }
    const std::shared_ptr<SimDrawing>& ActiveDrawingPtr() const { return drawings_[active_]; }
    const std::vector<std::shared_ptr<SimDrawing>>& Drawings() const noexcept { return drawings_; }
    // Opens a drawing and makes it the active one.
    void OpenDrawing(std::shared_ptr<SimDrawing> drawing);
    void ActivateDrawing(const SimDrawing& drawing);
    // Closes a drawing; the last one open is replaced by a new, empty drawing.
    void CloseDrawing(const SimDrawing& drawing);
    // A window of the engine that is not a drawing window (a tool window).
    SimWindow& AddToolWindow(std::int32_t type);

    // Who starts commands by text: the host's command framework.
    void SetCommandStarter(std::function<bool(const QString&)> starter);
    // Engine commands that were asked for but not carried out ("RunCommand 12049"), and
    // command texts that no starter took ("StartCommand ...").
    const QStringList& CommandLog() const { return commandLog_; }
    // Every RunCommand number, carried out or not, in order.
    const std::vector<std::int32_t>& CommandHistory() const { return commandHistory_; }

    void MarkObjects(std::vector<std::shared_ptr<SimDrawingObject>> objects);
    const std::vector<std::shared_ptr<SimDrawingObject>>& Marked() const noexcept
    {
        return marked_;
    }
    // Object sets made by CreateObjectSet that are still referenced.
    std::vector<std::shared_ptr<SimObjectSet>> LiveObjectSets() const;
    // Whether an object is a member of a live set set up to highlight.
    bool IsHighlighted(const SimDrawingObject& object) const;
    SimComponents& ComponentLibrary() const noexcept { return *components_; }
    // How file names of the host's users map to files here (smart frames' pictures).
    PathMap& Paths() noexcept { return paths_; }
    const PathMap& Paths() const noexcept { return paths_; }
    bool IsScreenUpdating() const noexcept { return screenUpdating_; }

    // The drawing tells the engine that an object left its sheet.
    void ObjectDeleted(const SimDrawingObject& object);

private:
    std::vector<std::shared_ptr<SimDrawing>> drawings_;
    std::size_t active_ = 0;
    std::vector<std::shared_ptr<SimWindow>> toolWindows_;
    std::shared_ptr<SimComponents> components_;
    PathMap paths_;
    std::vector<std::shared_ptr<SimDrawingObject>> marked_;
    mutable std::vector<std::weak_ptr<SimObjectSet>> objectSets_;
    std::function<bool(const QString&)> starter_;
    QStringList commandLog_;
    std::vector<std::int32_t> commandHistory_;
    bool screenUpdating_ = true;
};

} // namespace ct380::sim
