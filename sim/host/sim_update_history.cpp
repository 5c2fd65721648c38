// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "sim/host/sim_update_history.h"

#include "sim/host/sim_proxy.h"

#include <algorithm>

namespace ct380::sim {

void SimUpdateHistory::Begin()
{
    // Nested sequences join the outermost step.
    ++depth_;
}

void SimUpdateHistory::Record(const std::shared_ptr<SimProxy>& proxy)
{
    const bool known = std::ranges::any_of(open_, [&](const Entry& e) { return e.proxy == proxy; });
    if (!known)
        open_.push_back({proxy, proxy->CommittedCategory()});
}

void SimUpdateHistory::End()
{
    if (depth_ == 0 || --depth_ > 0)
        return;
    if (!open_.empty())
        steps_.push_back(std::move(open_));
    open_.clear();
    // Like the engine's undo, only the latest steps can be undone.
    if (steps_.size() > StepLimit)
        steps_.erase(steps_.begin());
}

bool SimUpdateHistory::Undo()
{
    if (steps_.empty())
        return false;
    const Step step = std::move(steps_.back());
    steps_.pop_back();
    // Latest write first, so an object written twice in one step ends at its oldest state.
    for (auto entry = step.rbegin(); entry != step.rend(); ++entry)
        entry->proxy->Restore(entry->category);
    return true;
}

} // namespace ct380::sim
