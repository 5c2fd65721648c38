// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "sim/host/sim_menu_extending_proxy.h"

#include "sim/fault_injection.h"

namespace ct380::sim {

// Counts or lists each menu call before forwarding it to the callback set for it, so the call is
// on record even when no callback is set or the callback throws.
void SimMenuExtendingProxy::BuildMenu(MenuControl& menu)
{
    FaultInjector::Touch("ICTContextMenu.BuildMenu");
    ++buildMenuCalls_;
    if (builder_)
        builder_(menu);
}

void SimMenuExtendingProxy::ExecuteTool(std::int32_t toolId)
{
    FaultInjector::Touch("ICTContextMenu.ExecuteTool");
    // Repeated ids are kept, in the order of the calls.
    executedTools_.push_back(toolId);
    if (handler_)
        handler_(toolId);
}

void SimMenuExtendingProxy::SetMenuBuilder(std::function<void(MenuControl&)> builder)
{
    builder_ = std::move(builder);
}

void SimMenuExtendingProxy::SetToolHandler(std::function<void(std::int32_t)> handler)
{
    handler_ = std::move(handler);
}

} // namespace ct380::sim
