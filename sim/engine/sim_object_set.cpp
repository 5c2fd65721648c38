// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "sim/engine/sim_object_set.h"

#include "sim/engine/engine_errors.h"
#include "sim/engine/sim_drawing_object.h"
#include "sim/fault_injection.h"

#include <algorithm>

namespace ct380::sim {

// Keeps an ordered list of drawing objects without duplicates, reached by indexes that start at 1.
// Count, Item, Setup and Add name themselves to the fault injector before they read or change
// anything; ObjectDeleted, the engine's own call, does not. The keep flag stored by Setup decides
// there whether a deleted object leaves the list.
std::int32_t SimObjectSet::Count() const
{
    FaultInjector::Touch("ObjectSet.Count");
    return static_cast<std::int32_t>(members_.size());
}

Ref<DrawingObject> SimObjectSet::Item(std::int32_t index) const
{
    FaultInjector::Touch("ObjectSet.Item");
    // With three members, 1 to 3 are valid and 4 raises the error. Index 0 needs the first test:
    // it would pass the size comparison and then become position -1.
    if (index < 1 || static_cast<std::size_t>(index) > members_.size())
        RaiseError(error_number::SubscriptOutOfRange);
    return Ref<DrawingObject>(members_[static_cast<std::size_t>(index - 1)]);
}

void SimObjectSet::Setup(std::int32_t mode, bool keep)
{
    FaultInjector::Touch("ObjectSet.Setup");
    // Checked before the fields are assigned, so a refused mode leaves the earlier setup in place.
    if (mode != object_set_mode::Plain && mode != object_set_mode::Highlight)
        RaiseInvalidCall(QStringLiteral("object set mode %1").arg(mode));
    mode_ = mode;
    keep_ = keep;
    setUp_ = true;
}

void SimObjectSet::Add(const Ref<DrawingObject>& object)
{
    FaultInjector::Touch("ObjectSet.Add");
    const auto own = CastInterface<SimDrawingObject>(object);
    if (!own)
        RaiseError(error_number::ObjectVariableNotSet);
    if (std::find(members_.begin(), members_.end(), own.shared()) == members_.end())
        members_.push_back(own.shared());
}

void SimObjectSet::ObjectDeleted(const SimDrawingObject& object)
{
    if (keep_)
        return;
    // Matched by address; members behind the removed one move down by one index.
    std::erase_if(members_, [&object](const auto& m) { return m.get() == &object; });
}

} // namespace ct380::sim
