// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "sim/engine/sim_component.h"

#include "sim/fault_injection.h"

namespace ct380::sim {

// Answers for a component's name and entries, reporting each call to the fault injector. The entry
// list is created empty here and never replaced, so Entries always refers to the same list.
SimComponent::SimComponent(QString name)
    : name_(std::move(name)), entries_(std::make_shared<SimComponentEntries>())
{}

QString SimComponent::Name() const
{
    FaultInjector::Touch("Component.Name");
    return name_;
}

Ref<ComponentEntries> SimComponent::Entries() const
{
    FaultInjector::Touch("Component.Entries");
    return Ref<ComponentEntries>(entries_);
}

} // namespace ct380::sim
