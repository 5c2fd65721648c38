// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "sim/host/sim_proxy.h"

#include <functional>
#include <vector>

namespace ct380::sim {

// A represented object that extends the context menu itself. What it adds and what a chosen
// tool does are given by whoever set it up (a test, the demo host); the proxy records the calls.
class SimMenuExtendingProxy final : public SimProxy, public ICTContextMenu {
public:
    using SimProxy::SimProxy;

    void BuildMenu(MenuControl& menu) override;
    void ExecuteTool(std::int32_t toolId) override;

    void SetMenuBuilder(std::function<void(MenuControl&)> builder);
    void SetToolHandler(std::function<void(std::int32_t)> handler);
    std::int32_t BuildMenuCalls() const { return buildMenuCalls_; }
    const std::vector<std::int32_t>& ExecutedTools() const { return executedTools_; }

private:
    std::function<void(MenuControl&)> builder_;
    std::function<void(std::int32_t)> handler_;
    std::int32_t buildMenuCalls_ = 0;
    std::vector<std::int32_t> executedTools_;
};

} // namespace ct380::sim
