// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "sim/engine/sim_sheet.h"

#include "sim/engine/collection_views.h"
#include "sim/engine/sim_drawing.h"
#include "sim/engine/sim_ostra_application.h"
#include "sim/engine/sim_smart_frames.h"
#include "sim/fault_injection.h"
#include <CT380DUDeveviduze/host/object_types.h>

#include <algorithm>

namespace ct380::sim {

// Connects a sheet's object list with the host's interface and the owning drawing. The sheet hands
// itself to objects_ as observer, and ObjectInserted and ObjectRemoved keep frames_ in step with
// the smart frames in that list. The link to the drawing is weak, so a sheet does not keep its
// drawing alive. The sheet must be owned by a shared pointer before DrawingObjects or SmartFrames
// is called, as both use shared_from_this.
SimSheet::SimSheet(QString name)
    : name_(std::move(name)), setup_(std::make_shared<SimSheetSetup>()),
      objects_(nullptr, this, this)
{}

SimSheet::~SimSheet() = default;

Ref<ct380::SheetSetup> SimSheet::SheetSetup() const
{
    FaultInjector::Touch("Sheet.SheetSetup");
    return Ref<ct380::SheetSetup>(setup_);
}

Ref<ct380::DrawingObjects> SimSheet::DrawingObjects() const
{
    FaultInjector::Touch("Sheet.DrawingObjects");
    return MakeVectorView<DrawingObject>(shared_from_this(), objects_.Items(),
                                         "DrawingObjects.Count", "DrawingObjects.Item");
}

Ref<ct380::SmartFrames> SimSheet::SmartFrames() const
{
    FaultInjector::Touch("Sheet.SmartFrames");
    // Each call makes a new collection over the same sheet. The cast is needed because this method
    // is const and the collection takes a sheet it may change.
    return Ref<ct380::SmartFrames>(
        std::make_shared<SimSmartFrames>(std::const_pointer_cast<SimSheet>(shared_from_this())));
}

Ref<OstraApplication> SimSheet::Application() const
{
    FaultInjector::Touch("Sheet.Application");
    const auto drawing = drawing_.lock();
    if (!drawing || !drawing->Application())
        return {};
    // An application not owned by a shared pointer gives an empty result here, where
    // shared_from_this would throw.
    return Ref<OstraApplication>(drawing->Application()->weak_from_this().lock());
}

const std::shared_ptr<SimSheetObject>& SimSheet::SheetObject() const
{
    // Made on first use because weak_from_this is still empty in the constructor; later calls
    // return the same object.
    if (!sheetObject_)
        sheetObject_ = std::make_shared<SimSheetObject>(weak_from_this());
    return sheetObject_;
}

void SimSheet::Append(std::shared_ptr<SimDrawingObject> object)
{
    objects_.Append(std::move(object));
}

void SimSheet::SetDrawing(std::weak_ptr<SimDrawing> drawing)
{
    drawing_ = std::move(drawing);
    // Passes the member on, since the parameter has just been moved from.
    setup_->SetDrawing(drawing_);
}

void SimSheet::ObjectInserted(SimDrawingObject& object)
{
    // The cast is unchecked and relies on the type code: only a SimSmartFrame may report
    // ObjectTypeSmartFrame.
    if (object.TypeCode() == ObjectTypeSmartFrame)
        frames_.push_back(std::static_pointer_cast<SimSmartFrame>(object.shared_from_this()));
}

void SimSheet::ObjectRemoved(SimDrawingObject& object)
{
    if (object.TypeCode() != ObjectTypeSmartFrame)
        return;
    const auto it = std::find_if(frames_.begin(), frames_.end(),
                                 [&object](const auto& f) { return f.get() == &object; });
    if (it != frames_.end())
        frames_.erase(it);
}

} // namespace ct380::sim
