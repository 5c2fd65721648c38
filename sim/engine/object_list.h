// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace ct380::sim {

class SimDrawing;
class SimDrawingObject;
class SimSheet;
class SimUndoStack;

// Told when objects enter or leave a list (a sheet keeps its smart frames this way).
class ObjectListObserver {
public:
    virtual void ObjectInserted(SimDrawingObject& object) = 0;
    virtual void ObjectRemoved(SimDrawingObject& object) = 0;

protected:
    ~ObjectListObserver() = default;
};

// The ordered objects of a sheet or of a composite object, back to front. Each object knows its
// list and its index in it, so finding an object is O(1); reading by index is O(1); appending
// is amortised O(1). Inserting, removing and reordering shift the objects behind the place and
// renumber them: O(n) in the length of the list. Every change is told to the drawing's undo stack
// while it records a step.
class ObjectList {
public:
    // `owner` is the composite object holding the list; a sheet's list has no owner but its
    // sheet.
    explicit ObjectList(SimDrawingObject* owner, ObjectListObserver* observer = nullptr,
                        const SimSheet* sheet = nullptr);
    ~ObjectList();
    ObjectList(const ObjectList&) = delete;
    ObjectList& operator=(const ObjectList&) = delete;

    std::size_t Size() const noexcept { return items_.size(); }
    bool Empty() const noexcept { return items_.empty(); }
    const std::shared_ptr<SimDrawingObject>& At(std::size_t index) const { return items_[index]; }
    const std::vector<std::shared_ptr<SimDrawingObject>>& Items() const noexcept { return items_; }
    SimDrawingObject* Owner() const noexcept { return owner_; }
    const SimSheet* Sheet() const noexcept { return sheet_; }

    // An object already in a list leaves that list first.
    void Append(std::shared_ptr<SimDrawingObject> object);
    void Insert(std::size_t index, std::shared_ptr<SimDrawingObject> object);
    // Takes the object out; it must be in this list.
    void Remove(SimDrawingObject& object);
    void Clear();
    // Replaces the whole content, in the given order.
    void Assign(std::vector<std::shared_ptr<SimDrawingObject>> objects);

    void MoveToFront(SimDrawingObject& object);
    void MoveForward(SimDrawingObject& object);
    void MoveBackward(SimDrawingObject& object);
    void MoveToBack(SimDrawingObject& object);

private:
    std::shared_ptr<SimDrawing> Drawing() const;
    // Tells the drawing's undo stack of a change while it records one.
    template <class Report> void ReportToUndo(Report report);
    void Place(SimDrawingObject& object, std::size_t index);
    void Renumber(std::size_t from, std::size_t to);
    void Detach(SimDrawingObject& object);
    void Move(std::size_t from, std::size_t to);

    SimDrawingObject* owner_;
    ObjectListObserver* observer_;
    const SimSheet* sheet_;
    std::vector<std::shared_ptr<SimDrawingObject>> items_;
};

} // namespace ct380::sim
