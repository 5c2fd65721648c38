// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "sim/engine/sim_component_entry.h"

#include "sim/fault_injection.h"

namespace ct380::sim {

// Hands out an entry's name and its component instance, reporting each call to the fault injector.
// Both are fixed at construction, and the instance is shared with whoever else holds it.
SimComponentEntry::SimComponentEntry(QString name, std::shared_ptr<ComponentInstance> instance)
    : name_(std::move(name)), instance_(std::move(instance))
{}

QString SimComponentEntry::Name() const
{
    FaultInjector::Touch("ComponentEntry.Name");
    return name_;
}

Ref<ComponentInstance> SimComponentEntry::Instance() const
{
    FaultInjector::Touch("ComponentEntry.Instance");
    return Ref<ComponentInstance>(instance_);
}

} // namespace ct380::sim
