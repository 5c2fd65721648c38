// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "sim/engine/sim_component_entries.h"
#include <CT380DUDeveviduze/host/engine_component.h>

#include <memory>

namespace ct380::sim {

// Pairs a name with a shared list of entries. ComponentName and EntryList give direct access
// without the fault injector, and SimComponents uses them to fill and search its libraries.
class SimComponent final : public Component {
public:
    explicit SimComponent(QString name);

    QString Name() const override;
    Ref<ComponentEntries> Entries() const override;

    const QString& ComponentName() const noexcept { return name_; }
    // The list can be changed even through a const component, as only the pointer is const.
    SimComponentEntries& EntryList() const noexcept { return *entries_; }

private:
    QString name_;
    std::shared_ptr<SimComponentEntries> entries_;
};

} // namespace ct380::sim
