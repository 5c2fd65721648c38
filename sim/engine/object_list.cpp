// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "sim/engine/object_list.h"

#include "sim/engine/sim_drawing.h"
#include "sim/engine/sim_drawing_object.h"
#include "sim/engine/sim_sheet.h"

#include <algorithm>

namespace ct380::sim {

ObjectList::ObjectList(SimDrawingObject* owner, ObjectListObserver* observer, const SimSheet* sheet)
    : owner_(owner), observer_(observer), sheet_(sheet)
{}

ObjectList::~ObjectList()
{
    // The holder may be half destroyed by now: neither the observer nor the drawing is told.
    for (const auto& object : items_)
        Detach(*object);
}

std::shared_ptr<SimDrawing> ObjectList::Drawing() const
{
    if (owner_)
        return owner_->OwningDrawing();
    return sheet_ ? sheet_->OwningDrawing() : nullptr;
}

template <class Report> void ObjectList::ReportToUndo(Report report)
{
    if (const auto drawing = Drawing(); drawing && drawing->UndoStack().IsRecording())
        report(drawing->UndoStack());
}

void ObjectList::Append(std::shared_ptr<SimDrawingObject> object)
{
    Insert(items_.size(), std::move(object));
}

void ObjectList::Insert(std::size_t index, std::shared_ptr<SimDrawingObject> object)
{
    if (object->list_)
        object->list_->Remove(*object);
    index = std::min(index, items_.size());
    SimDrawingObject& placed = *object;
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), std::move(object));
    Place(placed, index);
    Renumber(index + 1, items_.size());
    ReportToUndo([&](SimUndoStack& undo) { undo.Inserted(*this, placed); });
    if (observer_)
        observer_->ObjectInserted(placed);
}

void ObjectList::Remove(SimDrawingObject& object)
{
    if (object.list_ != this)
        return;
    ReportToUndo([&](SimUndoStack& undo) { undo.WillRemove(*this, object); });
    const std::size_t index = object.index_;
    // Keeps the object alive until the observer has seen it go.
    const auto keep = items_[index];
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
    Detach(object);
    Renumber(index, items_.size());
    if (observer_)
        observer_->ObjectRemoved(object);
}

void ObjectList::Clear()
{
    // As if taken out one by one from the back, so undo puts them back from the front.
    ReportToUndo([&](SimUndoStack& undo) {
        for (auto it = items_.rbegin(); it != items_.rend(); ++it)
            undo.WillRemove(*this, **it);
    });
    auto items = std::move(items_);
    items_.clear();
    for (const auto& object : items) {
        Detach(*object);
        if (observer_)
            observer_->ObjectRemoved(*object);
    }
}

// The parameter shares ownership of its objects, so one in both the old and the new content
// survives Clear.
void ObjectList::Assign(std::vector<std::shared_ptr<SimDrawingObject>> objects)
{
    Clear();
    for (auto& object : objects)
        Append(std::move(object));
}

void ObjectList::MoveToFront(SimDrawingObject& object)
{
    if (object.list_ == this)
        Move(object.index_, items_.size() - 1);
}

void ObjectList::MoveForward(SimDrawingObject& object)
{
    if (object.list_ == this && object.index_ + 1 < items_.size())
        Move(object.index_, object.index_ + 1);
}

void ObjectList::MoveBackward(SimDrawingObject& object)
{
    if (object.list_ == this && object.index_ > 0)
        Move(object.index_, object.index_ - 1);
}

void ObjectList::MoveToBack(SimDrawingObject& object)
{
    if (object.list_ == this)
        Move(object.index_, 0);
}

void ObjectList::Place(SimDrawingObject& object, std::size_t index)
{
    object.list_ = this;
    object.index_ = index;
}

void ObjectList::Renumber(std::size_t from, std::size_t to)
{
    for (std::size_t i = from; i < to; ++i)
        items_[i]->index_ = i;
}

void ObjectList::Detach(SimDrawingObject& object)
{
    object.list_ = nullptr;
    object.index_ = 0;
}

void ObjectList::Move(std::size_t from, std::size_t to)
{
    if (from == to)
        return;
    const auto first = items_.begin();
    if (from < to)
        std::rotate(first + static_cast<std::ptrdiff_t>(from),
                    first + static_cast<std::ptrdiff_t>(from) + 1,
                    first + static_cast<std::ptrdiff_t>(to) + 1);
    else
        std::rotate(first + static_cast<std::ptrdiff_t>(to),
                    first + static_cast<std::ptrdiff_t>(from),
                    first + static_cast<std::ptrdiff_t>(from) + 1);
    Renumber(std::min(from, to), std::max(from, to) + 1);
    ReportToUndo([&](SimUndoStack& undo) { undo.Moved(*this, *items_[to], from); });
}

} // namespace ct380::sim
