#include "sim/host/sim_menu_extending_proxy.h"

#include "sim/fault_injection.h"

namespace ct380::sim {

void SimMenuExtendingProxy::BuildMenu(MenuBand& band)
{
    FaultInjector::Touch("ICTContextMenu.BuildMenu");
    ++buildMenuCalls_;
    if (builder_)
        builder_(band);
}

void SimMenuExtendingProxy::ExecuteTool(std::int32_t toolId)
{
    FaultInjector::Touch("ICTContextMenu.ExecuteTool");
    executedTools_.push_back(toolId);
    if (handler_)
        handler_(toolId);
}

void SimMenuExtendingProxy::SetMenuBuilder(std::function<void(MenuBand&)> builder)
{
    builder_ = std::move(builder);
}

void SimMenuExtendingProxy::SetToolHandler(std::function<void(std::int32_t)> handler)
{
    handler_ = std::move(handler);
}

} // namespace ct380::sim
