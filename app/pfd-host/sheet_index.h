// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "sim/engine/geometry.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace ct380::sim {
class SimDrawing;
class SimDrawingObject;
class SimSheet;
} // namespace ct380::sim

namespace ct380::pfd {

class SceneFacts;

// Where the objects of the active sheet are drawn, so the canvas finds the few in view without
// reading them all: the drawn box of each object on the sheet, in a tree of boxes packed in one
// pass (sorted into tiles by x, then by y, a node per tile). The tree is packed again when the
// sheet may have changed: another active sheet, a change counted by its drawing that was not
// of a few objects told one by one (an undo, a list's change), or another number of objects
// (files and tests build sheets without counting). Packing is O(n log n); an edit of k objects
// costs O(k log n); a query is O(log n + k) for k objects found.
class SheetIndex {
public:
    SheetIndex();
    ~SheetIndex();
    SheetIndex(const SheetIndex&) = delete;
    SheetIndex& operator=(const SheetIndex&) = delete;

    // Told by the drawing before each change: the object changing, or null for any other
    // change (of a list, a sheet's size, an undo).
    void NoteChange(const sim::SimDrawingObject* object);
    // Brings the tree up to the drawing's active sheet: when every change since the last
    // update was told and each was of a few objects, only their boxes and the nodes above them
    // are measured again; otherwise the tree is packed again.
    void Update(const sim::SimDrawing& drawing, const SceneFacts& facts);
    // The sheet's objects whose drawn box meets the area, back to front.
    std::vector<sim::SimDrawingObject*> ObjectsMeeting(const sim::geometry::Box& area) const;
    // The same, but an object whose box is narrower and lower than `dotSize` is handed to
    // `dot` with its box instead, in no particular order: drawn, it would be a dot anyway. Only
    // objects that were visible when packed are handed over: reading each object's own flag
    // would cost a cache miss per object, more than the dot. `dot` is given the object's entry
    // (see EntryObject); with `wholeNodes`, a node of the tree that small whose objects were
    // all visible is handed over whole, as WholeNode.
    static constexpr std::uint32_t WholeNode = UINT32_MAX;
    using DotVisitor = std::function<void(std::uint32_t entry, const sim::geometry::Box&)>;
    std::vector<sim::SimDrawingObject*> ObjectsMeeting(const sim::geometry::Box& area,
                                                       double dotSize, bool wholeNodes,
                                                       const DotVisitor& dot) const;
    sim::SimDrawingObject& EntryObject(std::uint32_t entry) const
    {
        return *objects_[order_[entry]];
    }
    // The drawn box of an object on the sheet as packed; empty for any other object.
    sim::geometry::Box BoxOf(const sim::SimDrawingObject& object) const;

private:
    struct Node {
        sim::geometry::Box box;
        // Children: nodes of the level below, or (in a leaf) entries of order_.
        std::uint32_t first = 0;
        std::uint32_t count = 0;
        // Whether every object under the node was visible when packed.
        bool allVisible = true;
    };

    void Pack(const sim::SimSheet& sheet, const SceneFacts& facts);
    // Measures the changed objects again; false when one of them is not where the tree has it
    // (or was never in view, or is no longer), so the tree must be packed again.
    bool Refresh(const SceneFacts& facts);
    void RemeasureLeaf(std::uint32_t leaf);
    void ForgetChanges();

    std::weak_ptr<const sim::SimSheet> sheet_;
    std::uint64_t revision_ = 0;
    std::size_t size_ = 0;
    // Per object on the sheet, by its place in the sheet's list.
    std::vector<sim::SimDrawingObject*> objects_;
    std::vector<sim::geometry::Box> boxes_;
    // Places of the objects with a finite box, in leaf order; the others are never in view.
    std::vector<std::uint32_t> order_;
    // Their boxes and visibility in the same order, so a query over many objects reads them
    // one after another.
    std::vector<sim::geometry::Box> leafBoxes_;
    std::vector<bool> leafVisible_;
    // Every level of the tree, leaves first; the last level is the root alone.
    std::vector<std::vector<Node>> levels_;
    // Per place, its entry of order_ (NoEntry when its box is not finite); per entry, its leaf;
    // per level below the root, each node's parent in the level above.
    static constexpr std::uint32_t NoEntry = UINT32_MAX;
    std::vector<std::uint32_t> entryOf_;
    std::vector<std::uint32_t> leafOf_;
    std::vector<std::vector<std::uint32_t>> parents_;
    // The changes told since the last update.
    std::vector<const sim::SimDrawingObject*> changed_;
    std::uint64_t told_ = 0;
    bool otherChange_ = false;
};

} // namespace ct380::pfd
