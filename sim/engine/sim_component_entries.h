// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "sim/engine/sim_component_entry.h"
#include <CT380DUDeveviduze/host/engine_component.h>

#include <memory>
#include <vector>

namespace ct380::sim {

// Holds entries in the order they were added, which also fixes their index. Counted lookups go
// through the overrides, while Add and All reach the list directly.
class SimComponentEntries final : public ComponentEntries {
public:
    std::int32_t Count() const override;
    Ref<ComponentEntry> Item(std::int32_t index) const override;
    Ref<ComponentEntry> Entry(std::int32_t index) const override;

    // The new entry's index is the new Count: the first one added is 1.
    void Add(std::shared_ptr<SimComponentEntry> entry) { entries_.push_back(std::move(entry)); }
    const std::vector<std::shared_ptr<SimComponentEntry>>& All() const noexcept { return entries_; }

private:
    Ref<ComponentEntry> At(std::int32_t index) const;

    std::vector<std::shared_ptr<SimComponentEntry>> entries_;
};

} // namespace ct380::sim
