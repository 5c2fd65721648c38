// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "sim/engine/sim_select_set.h"

#include "sim/fault_injection.h"

#include <algorithm>

namespace ct380::sim {

// Keeps the selection in two forms: objects_ in picking order for Item, and members_ as a set of
// addresses for Contains. Both must describe the same objects, so Add, Remove and Clear change
// them together, and Select is built from Clear and Add.
std::int32_t SimSelectSet::Count() const
{
    FaultInjector::Touch("SelectSet.Count");
    return static_cast<std::int32_t>(objects_.size());
}

Ref<DrawingObject> SimSelectSet::Item(std::int32_t index) const
{
    FaultInjector::Touch("SelectSet.Item");
    if (index < 1 || static_cast<std::size_t>(index) > objects_.size())
        RaiseError(error_number::SubscriptOutOfRange);
    return objects_[static_cast<std::size_t>(index - 1)];
}

void SimSelectSet::Select(std::vector<Ref<DrawingObject>> objects)
{
    // The parameter is a separate vector, so even a caller passing Objects() does not lose its
    // input here.
    Clear();
    for (const auto& object : objects)
        Add(object);
}

void SimSelectSet::Add(const Ref<DrawingObject>& object)
{
    // The insert tests for a duplicate and registers the address in one step. An object picked
    // again keeps its first place.
    if (!object || !members_.insert(object.get()).second)
        return;
    objects_.push_back(object);
}

void SimSelectSet::Remove(const DrawingObject* object)
{
    if (members_.erase(object) == 0)
        return;
    // The address was in members_, so the search must succeed and its result needs no check for
    // the end.
    objects_.erase(std::find_if(objects_.begin(), objects_.end(),
                                [object](const auto& o) { return o.get() == object; }));
}

void SimSelectSet::Clear()
{
    objects_.clear();
    members_.clear();
}

bool SimSelectSet::Contains(const DrawingObject* object) const
{
    return members_.count(object) != 0;
}

} // namespace ct380::sim
