// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "pfd-host/sheet_index.h"

#include "pfd-host/clipping.h"
#include "pfd-host/scene_facts.h"
#include "sim/engine/object_list.h"
#include "sim/engine/sim_drawing.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace ct380::pfd {
namespace {

using sim::geometry::Box;

// Children per node: a query reads a node's children one after the other.
constexpr std::size_t NodeSize = 16;

// Keeps the drawn boxes of the active sheet's objects in a packed tree and finds those that meet
// an area. NoteChange gathers changes, and Update then leaves the tree alone, measures the told
// objects again in place, or packs anew. Queries read what the last Update left, so it must run
// after a change and before the next query. Objects are known by raw pointer and by place in the
// sheet's list, and found places are sorted to restore the list's order.
bool IsFiniteBox(const Box& box)
{
    return !box.empty && std::isfinite(box.x1) && std::isfinite(box.y1) && std::isfinite(box.x2) &&
           std::isfinite(box.y2);
}

// Puts the items in tile order: slices by the middle of their boxes in x, each slice sorted in
// y, so that each run of NodeSize items lies close together.
template <class Item, class BoxOfItem> void TileOrder(std::vector<Item>& items, BoxOfItem boxOf)
{
    const auto middle = [&](const Item& item, bool y) {
        const Box& box = boxOf(item);
        // Each side is halved before adding, so two huge finite coordinates cannot overflow to
        // infinity.
        return y ? box.y1 / 2.0 + box.y2 / 2.0 : box.x1 / 2.0 + box.x2 / 2.0;
    };
    std::sort(items.begin(), items.end(),
              [&](const Item& a, const Item& b) { return middle(a, false) < middle(b, false); });
    // For 1000 items there are 63 nodes, the root rounds up to 8 slices, and each slice takes 128
    // items, the last one 104.
    const std::size_t nodes = (items.size() + NodeSize - 1) / NodeSize;
    const auto slices = static_cast<std::size_t>(std::ceil(std::sqrt(double(nodes))));
    const std::size_t perSlice = std::max<std::size_t>(1, slices) * NodeSize;
    for (std::size_t from = 0; from < items.size(); from += perSlice) {
        const auto to = items.begin() + std::ptrdiff_t(std::min(items.size(), from + perSlice));
        std::sort(items.begin() + std::ptrdiff_t(from), to,
                  [&](const Item& a, const Item& b) { return middle(a, true) < middle(b, true); });
    }
}

} // namespace

SheetIndex::SheetIndex() = default;

SheetIndex::~SheetIndex() = default;

void SheetIndex::NoteChange(const sim::SimDrawingObject* object)
{
    // Counted for null too, since Update compares this total with the drawing's revision.
    ++told_;
    // Once some other change is noted the tree will be packed anyway, so no more objects are
    // gathered.
    if (object && !otherChange_)
        changed_.push_back(object);
    else
        otherChange_ = true;
}

void SheetIndex::Update(const sim::SimDrawing& drawing, const SceneFacts& facts)
{
    const auto& sheet = drawing.ActiveSheetPtr();
    // The weak pointer gives null once the old sheet is gone, so a new sheet at the same address
    // is not taken for it.
    const bool sameSheet = sheet_.lock() == sheet && size_ == sheet->Objects().Size();
    if (sameSheet && revision_ == drawing.Revision()) {
        ForgetChanges();
        return;
    }
    // Beyond this many objects changed at once, packing again costs no more.
    const std::size_t mostRefreshed = std::max<std::size_t>(64, objects_.size() / 64);
    // A revision that went from 10 to 13 with only two changes told means one went unreported, and
    // the tree cannot be patched.
    const bool everyChangeTold = drawing.Revision() - revision_ == told_ && !otherChange_;
    // The list counts changes, not distinct objects, so one object moved 100 times counts 100.
    // Refresh runs last because it alters the tree; if it gives up halfway, Pack rebuilds
    // everything it touched.
    if (!(sameSheet && everyChangeTold && changed_.size() <= mostRefreshed && Refresh(facts)))
        Pack(*sheet, facts);
    sheet_ = sheet;
    revision_ = drawing.Revision();
    size_ = sheet->Objects().Size();
    ForgetChanges();
}

void SheetIndex::ForgetChanges()
{
    changed_.clear();
    told_ = 0;
    otherChange_ = false;
}

bool SheetIndex::Refresh(const SceneFacts& facts)
{
    for (const sim::SimDrawingObject* changed : changed_) {
        // A member's change is its sheet object's.
        const sim::SimDrawingObject* object = changed;
        while (object->ParentObject())
            object = object->ParentObject();
        // The place is only trusted when the same pointer stands there.
        const std::size_t place = object->ListIndex();
        if (place >= objects_.size() || objects_[place] != object || entryOf_[place] == NoEntry)
            return false;
        const Box box = facts.DrawnExtent(*object);
        // A box that is no longer finite cannot stay in the tree, and only packing takes its entry
        // out.
        if (!IsFiniteBox(box))
            return false;
        const std::uint32_t entry = entryOf_[place];
        // The box is stored twice, by place for BoxOf and by entry for queries, and both must
        // agree. The object keeps its leaf however far it moved, so queries stay correct but may
        // open more nodes until the next packing.
        boxes_[place] = box;
        leafBoxes_[entry] = box;
        leafVisible_[entry] = object->IsVisible();
        RemeasureLeaf(leafOf_[entry]);
    }
    return true;
}

void SheetIndex::RemeasureLeaf(std::uint32_t leaf)
{
    std::uint32_t index = leaf;
    for (std::size_t depth = 0; depth < levels_.size(); ++depth) {
        Node& node = levels_[depth][index];
        // Built again from all children rather than just extended, so a box can shrink too.
        node.box = {};
        node.allVisible = true;
        for (std::uint32_t i = node.first; i < node.first + node.count; ++i) {
            const Box& box = depth == 0 ? leafBoxes_[i] : levels_[depth - 1][i].box;
            node.box.Add(box);
            node.allVisible = node.allVisible &&
                              (depth == 0 ? leafVisible_[i] : levels_[depth - 1][i].allVisible);
        }
        // The root has no row in parents_.
        if (depth + 1 == levels_.size())
            break;
        index = parents_[depth][index];
    }
}

void SheetIndex::Pack(const sim::SimSheet& sheet, const SceneFacts& facts)
{
    const auto& items = sheet.Objects().Items();
    objects_.clear();
    boxes_.clear();
    order_.clear();
    levels_.clear();
    // Each object gets a place, even with a box that is not finite, so that places match the
    // sheet's list; order_ alone leaves it out.
    for (const auto& object : items) {
        objects_.push_back(object.get());
        boxes_.push_back(facts.DrawnExtent(*object));
        if (IsFiniteBox(boxes_.back()))
            order_.push_back(static_cast<std::uint32_t>(objects_.size() - 1));
    }
    TileOrder(order_, [this](std::uint32_t place) -> const Box& { return boxes_[place]; });
    leafBoxes_.clear();
    leafBoxes_.reserve(order_.size());
    leafVisible_.clear();
    leafVisible_.reserve(order_.size());
    for (const std::uint32_t place : order_) {
        leafBoxes_.push_back(boxes_[place]);
        leafVisible_.push_back(objects_[place]->IsVisible());
    }
    std::vector<Node> level;
    // With 40 entries the leaves start at 0, 16 and 32, and the last holds 8.
    for (std::size_t first = 0; first < order_.size(); first += NodeSize) {
        Node leaf{
            {}, std::uint32_t(first), std::uint32_t(std::min(NodeSize, order_.size() - first))};
        for (std::uint32_t i = leaf.first; i < leaf.first + leaf.count; ++i) {
            leaf.box.Add(leafBoxes_[i]);
            leaf.allVisible = leaf.allVisible && leafVisible_[i];
        }
        level.push_back(leaf);
    }
    // Each round groups one level into the next: 1000 entries make 63 leaves, then 4 nodes, then
    // the root. An empty sheet leaves no levels at all.
    while (!level.empty()) {
        levels_.push_back(std::move(level));
        std::vector<Node>& below = levels_.back();
        if (below.size() == 1)
            break;
        // Sorted before its parents are made, because they refer to positions in this level. The
        // links downward survive, as each node carries its own range of children.
        TileOrder(below, [](const Node& node) -> const Box& { return node.box; });
        // A moved-from vector has unspecified contents, so it is emptied before reuse.
        level.clear();
        for (std::size_t first = 0; first < below.size(); first += NodeSize) {
            Node node{
                {}, std::uint32_t(first), std::uint32_t(std::min(NodeSize, below.size() - first))};
            for (std::uint32_t i = node.first; i < node.first + node.count; ++i) {
                node.box.Add(below[i].box);
                node.allVisible = node.allVisible && below[i].allVisible;
            }
            level.push_back(node);
        }
    }
    // Where each object and node is, for an edit that measures a few objects again.
    entryOf_.assign(objects_.size(), NoEntry);
    for (std::uint32_t entry = 0; entry < order_.size(); ++entry)
        entryOf_[order_[entry]] = entry;
    leafOf_.assign(order_.size(), 0);
    parents_.assign(levels_.empty() ? 0 : levels_.size() - 1, {});
    for (std::size_t depth = 0; depth < parents_.size(); ++depth)
        parents_[depth].assign(levels_[depth].size(), 0);
    // Done after packing, since the positions of nodes are final only when their level has been
    // sorted.
    for (std::size_t depth = 0; depth < levels_.size(); ++depth) {
        for (std::uint32_t index = 0; index < levels_[depth].size(); ++index) {
            const Node& node = levels_[depth][index];
            for (std::uint32_t i = node.first; i < node.first + node.count; ++i) {
                if (depth == 0)
                    leafOf_[i] = index;
                else
                    parents_[depth - 1][i] = index;
            }
        }
    }
}

std::vector<sim::SimDrawingObject*> SheetIndex::ObjectsMeeting(const Box& area) const
{
    // No box is narrower than zero, so nothing counts as a dot and the empty visitor is not
    // called.
    return ObjectsMeeting(area, 0.0, false, {});
}

std::vector<sim::SimDrawingObject*> SheetIndex::ObjectsMeeting(const Box& area, double dotSize,
                                                               bool wholeNodes,
                                                               const DotVisitor& dot) const
{
    std::vector<std::uint32_t> places;
    if (levels_.empty())
        return {};
    // (level, node) pairs still to read, from the root down.
    std::vector<std::pair<std::size_t, std::uint32_t>> pending{{levels_.size() - 1, 0}};
    while (!pending.empty()) {
        // Copied, because pop_back destroys the element.
        const auto [depth, index] = pending.back();
        pending.pop_back();
        const Node& node = levels_[depth][index];
        if (!Meet(node.box, area))
            continue;
        // A small node with a hidden object in it is opened instead, so that its entries are
        // judged one by one.
        if (wholeNodes && node.allVisible && node.box.x2 - node.box.x1 < dotSize &&
            node.box.y2 - node.box.y1 < dotSize) {
            dot(WholeNode, node.box);
            continue;
        }
        for (std::uint32_t i = node.first; i < node.first + node.count; ++i) {
            if (depth > 0) {
                pending.emplace_back(depth - 1, i);
                continue;
            }
            const Box& box = leafBoxes_[i];
            if (!Meet(box, area))
                continue;
            // A hidden object of dot size is dropped here, while a larger hidden one is still
            // returned and left to the caller.
            if (box.x2 - box.x1 < dotSize && box.y2 - box.y1 < dotSize) {
                if (leafVisible_[i])
                    dot(i, box);
            } else
                places.push_back(order_[i]);
        }
    }
    // The tree is walked in tile order; sorting by place brings back the drawing order.
    std::sort(places.begin(), places.end());
    std::vector<sim::SimDrawingObject*> found;
    found.reserve(places.size());
    for (const std::uint32_t place : places)
        found.push_back(objects_[place]);
    return found;
}

Box SheetIndex::BoxOf(const sim::SimDrawingObject& object) const
{
    const std::size_t place = object.ListIndex();
    // An object from elsewhere may have the same index, so the pointer decides.
    if (place < objects_.size() && objects_[place] == &object)
        return boxes_[place];
    return {};
}

} // namespace ct380::pfd
