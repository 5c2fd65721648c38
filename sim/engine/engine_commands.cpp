// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "sim/engine/engine_commands.h"

#include "sim/engine/engine_command_numbers.h"
#include "sim/engine/object_clipboard.h"
#include "sim/engine/object_codec.h"
#include "sim/engine/sim_ostra_application.h"
#include "sim/engine/sim_smart_frame.h"
#include <CT380DUDeveviduze/host/object_types.h>

#include <algorithm>

namespace ct380::sim {
namespace {

// Clones land this far to the right of and below their originals.
constexpr double CloneOffset = 0.005;
// A power of two, so zooming in and then out gives back the same scale without rounding.
constexpr double ZoomStep = 2.0;
// Fitting leaves this share of the window free around the drawing.
constexpr double FitMargin = 0.05;

using Objects = std::vector<std::shared_ptr<SimDrawingObject>>;

// The selected objects of this engine, in selection order.
Objects SelectedObjects(SimDrawing& drawing)
{
    Objects objects;
    for (const auto& ref : drawing.Selection().Objects()) {
        // The cast yields null for objects that are not SimDrawingObject, and those are left out.
        // The shared pointers keep the rest alive while a command takes them off their list.
        if (auto own = std::dynamic_pointer_cast<SimDrawingObject>(ref.shared()))
            objects.push_back(std::move(own));
    }
    return objects;
}

void SelectOnly(SimDrawing& drawing, const Objects& objects)
{
    std::vector<Ref<DrawingObject>> refs(objects.begin(), objects.end());
    drawing.Selection().Select(std::move(refs));
}

// Appending in the given order keeps the objects' order among themselves. They join the sheet
// before they are selected.
void PlaceInFront(SimDrawing& drawing, const Objects& objects)
{
    for (const auto& object : objects)
        drawing.ActiveSimSheet().Append(object);
    SelectOnly(drawing, objects);
}

void SelectAll(SimDrawing& drawing)
{
    Objects all;
    for (const auto& object : drawing.ActiveSimSheet().Objects().Items()) {
        if (!object->IsVisible())
            continue;
        // The type code is tested first because the static_cast is valid only for a smart frame.
        if (object->TypeCode() == ObjectTypeSmartFrame &&
            !static_cast<const SimSmartFrame&>(*object).IsSelectable())
            continue;
        all.push_back(object);
    }
    SelectOnly(drawing, all);
}

// Callers pass their own vector, not the live selection, so the loop does not depend on what
// removal does to the selection. BeginWrite must already have been called.
void DeleteObjects(SimDrawing& drawing, const Objects& objects)
{
    for (const auto& object : objects) {
        // An object without a list has nothing to be removed from and is skipped, without
        // ObjectDeleted being called for it.
        if (auto* list = object->List()) {
            list->Remove(*object);
            drawing.ObjectDeleted(*object);
        }
    }
}

void Clone(SimDrawing& drawing)
{
    const auto selected = SelectedObjects(drawing);
    if (selected.empty())
        return;
    drawing.BeginWrite();
    // Copies are made by encoding the originals and decoding the result; Renumber asks for new
    // ids, since the originals stay in the drawing.
    const auto clones = DecodeObjects(drawing, EncodeObjects(selected), ObjectIds::Renumber);
    // Moved before being placed on the sheet; y grows upwards, so the negative offset moves down.
    for (const auto& clone : clones)
        clone->Translate({CloneOffset, -CloneOffset});
    PlaceInFront(drawing, clones);
}

void Paste(SimDrawing& drawing)
{
    const auto centre = drawing.Window().View().centre;
    // Pasting comes before BeginWrite because only its result tells whether there is anything to
    // write.
    const auto pasted = object_clipboard::Paste(drawing, centre.x, centre.y);
    if (pasted.empty())
        return;
    drawing.BeginWrite();
    PlaceInFront(drawing, pasted);
}

void Zoom(SimWindow& window, double factor)
{
    // Works on a copy of the view and changes only the scale, so the centre of the window stays
    // put.
    auto view = window.View();
    view.pixelsPerMetre *= factor;
    window.ShowView(view);
    window.Invalidate();
}

// Shows the whole of the sheet's objects, or the whole sheet when it has none.
void Fit(SimDrawing& drawing)
{
    geometry::Box box;
    for (const auto& object : drawing.ActiveSimSheet().Objects().Items()) {
        if (object->IsVisible())
            box.Add(object->Extent());
    }
    const auto& setup = drawing.ActiveSimSheet().Setup();
    // A lone point has no size to scale by and falls back to the sheet as well. A horizontal or
    // vertical line still has one usable side and is kept.
    if (box.empty || (box.Width() == 0.0 && box.Height() == 0.0)) {
        box = {};
        box.Add(geometry::Point2{0.0, 0.0});
        box.Add(geometry::Point2{setup.Width(), setup.Height()});
    }
    auto& window = drawing.Window();
    // The margin is taken on both sides, which leaves 0.9 of the window.
    const double usable = 1.0 - 2.0 * FitMargin;
    const double scaleX = box.Width() > 0.0 ? window.PixelWidth() * usable / box.Width() : 0.0;
    const double scaleY = box.Height() > 0.0 ? window.PixelHeight() * usable / box.Height() : 0.0;
    // The smaller scale wins so that both sides fit: a box of 0.5 by 0.2 m in 1000 by 800 pixels
    // gives 1800 and 3600, so 1800. A side without length has scale 0 and takes the other's value,
    // or the minimum would be 0.
    double scale = std::min(scaleX > 0.0 ? scaleX : scaleY, scaleY > 0.0 ? scaleY : scaleX);
    // Reached when neither side gives a scale, for example with a window of zero pixels; the
    // current scale is kept.
    if (scale <= 0.0)
        scale = window.View().pixelsPerMetre;
    window.ShowView({{(box.x1 + box.x2) / 2.0, (box.y1 + box.y2) / 2.0}, scale});
    window.Invalidate();
}

} // namespace

// True means the number is one handled here, even if nothing was selected and nothing changed;
// false leaves it to the caller.
bool RunEngineCommand(SimOstraApplication& engine, std::int32_t number)
{
    SimDrawing& drawing = engine.ActiveSimDrawing();
    switch (number) {
    case engine_command::SelectAll:
        SelectAll(drawing);
        return true;
    case engine_command::Delete:
        // The step is opened only when there is something to delete. It is declared ahead of
        // BeginWrite and lives to the end of the block, so it spans the whole change.
        if (const auto selected = SelectedObjects(drawing); !selected.empty()) {
            const CommandStep step(drawing, QStringLiteral("Delete"));
            drawing.BeginWrite();
            DeleteObjects(drawing, selected);
        }
        return true;
    case engine_command::CopyToClipboard:
        object_clipboard::Copy(SelectedObjects(drawing));
        return true;
    case engine_command::Cut:
        if (const auto selected = SelectedObjects(drawing); !selected.empty()) {
            const CommandStep step(drawing, QStringLiteral("Cut"));
            drawing.BeginWrite();
            // Copied while the objects are still on their lists, before the deletion.
            object_clipboard::Copy(selected);
            DeleteObjects(drawing, selected);
        }
        return true;
    case engine_command::Paste: {
        const CommandStep step(drawing, QStringLiteral("Paste"));
        Paste(drawing);
        return true;
    }
    case engine_command::Clone: {
        const CommandStep step(drawing, QStringLiteral("Clone"));
        Clone(drawing);
        return true;
    }
    case engine_command::Undo:
        drawing.Undo();
        return true;
    case engine_command::ZoomIn:
        Zoom(drawing.Window(), ZoomStep);
        return true;
    case engine_command::ZoomOut:
        Zoom(drawing.Window(), 1.0 / ZoomStep);
        return true;
    case engine_command::ZoomPrevious:
        // Redrawn only if there was a previous view to show.
        if (drawing.Window().ShowPreviousView())
            drawing.Window().Invalidate();
        return true;
    case engine_command::Fit:
        Fit(drawing);
        return true;
    case engine_command::ZoomArea:
        drawing.Window().SetMode(ViewMode::ZoomArea);
        return true;
    case engine_command::Pan:
        drawing.Window().SetMode(ViewMode::Pan);
        return true;
    default:
        return false;
    }
}

} // namespace ct380::sim
