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
// sheet may have changed: another active sheet, a change counted by its drawing (every edit
// and undo through the object model), or another number of objects (files and tests build
// sheets without counting). Packing is O(n log n), as taking an undo step is O(n); a query is
// O(log n + k) for k objects found.
class SheetIndex {
public:
    SheetIndex();
    ~SheetIndex();
    SheetIndex(const SheetIndex&) = delete;
    SheetIndex& operator=(const SheetIndex&) = delete;

    // Packs the tree again if the drawing's active sheet is not the one it was packed for.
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
};

} // namespace ct380::pfd
