// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <CT380DUDeveviduze/host/drawing.h>

#include <unordered_set>
#include <vector>

namespace ct380::sim {

// The engine's selection: the drawing objects the user picked, in picking order. Count, Item and
// Contains are O(1); taking one object out is O(n).
class SimSelectSet final : public SelectSet {
public:
    std::int32_t Count() const override;
    Ref<DrawingObject> Item(std::int32_t index) const override;

    // Replaces the selection; an object given twice is selected once.
    void Select(std::vector<Ref<DrawingObject>> objects);
    void Add(const Ref<DrawingObject>& object);
    void Remove(const DrawingObject* object);
    void Clear();
    bool Contains(const DrawingObject* object) const;
    const std::vector<Ref<DrawingObject>>& Objects() const noexcept { return objects_; }

private:
    std::vector<Ref<DrawingObject>> objects_;
    std::unordered_set<const DrawingObject*> members_;
};

} // namespace ct380::sim
