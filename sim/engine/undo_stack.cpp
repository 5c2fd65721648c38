// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "sim/engine/undo_stack.h"

#include "sim/engine/object_list.h"
#include "sim/engine/sim_drawing.h"

#include <nlohmann/json.hpp>

namespace ct380::sim {

namespace {

struct ObjectState {
    std::shared_ptr<SimDrawingObject> object;
    nlohmann::json state;
    nlohmann::json links;
    bool composite = false;
    std::vector<std::shared_ptr<SimDrawingObject>> members;
};

struct SheetState {
    std::shared_ptr<SimSheet> sheet;
    std::vector<std::shared_ptr<SimDrawingObject>> objects;
    std::int32_t sizeCode = 0;
    double width = 0.0;
    double height = 0.0;
};

void Capture(const std::shared_ptr<SimDrawingObject>& object, std::vector<ObjectState>& into);

void CaptureList(const ObjectList& list, std::vector<ObjectState>& into)
{
    for (const auto& object : list.Items())
        Capture(object, into);
}

void Capture(const std::shared_ptr<SimDrawingObject>& object, std::vector<ObjectState>& into)
{
    ObjectState saved;
    saved.object = object;
    object->WriteState(saved.state);
    saved.links = nlohmann::json::object();
    object->WriteLinks(saved.links);
    if (const auto* members = object->Members()) {
        saved.composite = true;
        saved.members = members->Items();
    }
    into.push_back(std::move(saved));
    if (const auto* members = object->Members())
        CaptureList(*members, into);
}

} // namespace

struct SimUndoStack::Snapshot {
    QString label;
    std::vector<SheetState> sheets;
    std::vector<ObjectState> objects;
    std::vector<Ref<DrawingObject>> selection;
};

SimUndoStack::SimUndoStack() = default;

SimUndoStack::~SimUndoStack() = default;

void SimUndoStack::Push(const SimDrawing& drawing, QString label)
{
    auto snapshot = std::make_shared<Snapshot>();
    snapshot->label = std::move(label);
    for (const auto& sheet : drawing.Sheets()) {
        const auto& setup = sheet->Setup();
        snapshot->sheets.push_back(
            {sheet, sheet->Objects().Items(), setup.SizeCode(), setup.Width(), setup.Height()});
        CaptureList(sheet->Objects(), snapshot->objects);
    }
    snapshot->selection = drawing.Selection().Objects();
    steps_.push_back(std::move(snapshot));
    if (steps_.size() > StepLimit)
        steps_.erase(steps_.begin());
}

void SimUndoStack::DropLast()
{
    if (!steps_.empty())
        steps_.pop_back();
}

QString SimUndoStack::NextLabel() const
{
    return steps_.empty() ? QString() : steps_.back()->label;
}

bool SimUndoStack::Undo(SimDrawing& drawing)
{
    if (steps_.empty())
        return false;
    const auto snapshot = steps_.back();
    steps_.pop_back();
    // Members first, then the sheets: each placement takes an object out of wherever it is now.
    // States are read once every member is back, as a smart label names its leaders by place.
    for (const auto& saved : snapshot->objects) {
        if (saved.composite)
            saved.object->Members()->Assign(saved.members);
    }
    for (const auto& saved : snapshot->objects)
        saved.object->ReadState(saved.state);
    for (const auto& sheet : snapshot->sheets) {
        sheet.sheet->Objects().Assign(sheet.objects);
        sheet.sheet->Setup().Assign(sheet.sizeCode, sheet.width, sheet.height);
    }
    const ObjectLookup lookup = [&drawing](std::int64_t id) { return drawing.ObjectById(id); };
    for (const auto& saved : snapshot->objects) {
        if (!saved.links.empty())
            saved.object->ReadLinks(saved.links, lookup);
    }
    drawing.Selection().Select(snapshot->selection);
    return true;
}

void SimUndoStack::Clear()
{
    steps_.clear();
}

} // namespace ct380::sim
