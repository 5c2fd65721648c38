// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "sim/engine/sim_component_entries.h"

#include "sim/fault_injection.h"

namespace ct380::sim {

// Serves a component's entries by 1-based index. Item and Entry are the same lookup through At and
// differ only in the name they report to the fault injector.
std::int32_t SimComponentEntries::Count() const
{
    FaultInjector::Touch("ComponentEntries.Count");
    return static_cast<std::int32_t>(entries_.size());
}

Ref<ComponentEntry> SimComponentEntries::Item(std::int32_t index) const
{
    FaultInjector::Touch("ComponentEntries.Item");
    return At(index);
}

Ref<ComponentEntry> SimComponentEntries::Entry(std::int32_t index) const
{
    FaultInjector::Touch("ComponentEntries.Entry");
    return At(index);
}

Ref<ComponentEntry> SimComponentEntries::At(std::int32_t index) const
{
    // Values below 1 are caught before the cast to an unsigned type matters; index 1 reads element
    // 0.
    if (index < 1 || static_cast<std::size_t>(index) > entries_.size())
        RaiseError(error_number::SubscriptOutOfRange);
    return Ref<ComponentEntry>(entries_[static_cast<std::size_t>(index - 1)]);
}

} // namespace ct380::sim
