// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "sim/host/sim_proxy_service.h"

#include "sim/fault_injection.h"
#include "sim/host/sim_database.h"
#include "sim/host/sim_diagram.h"
#include "sim/host/sim_document_proxy.h"
#include "sim/host/sim_proxy.h"

namespace ct380::sim {

// Looks up represented objects in the shared database: a drawing object leads to its own proxy, a
// drawing to the document proxy of the diagram recorded for it. A null reference, or a drawing
// without a diagram, gives an empty result rather than an error.
SimProxyService::SimProxyService(std::shared_ptr<const SimDatabase> database)
    : database_(std::move(database))
{}

Ref<ICTObject> SimProxyService::ProxyFor(const Ref<DrawingObject>& object)
{
    FaultInjector::Touch("ProxyService.ProxyFor");
    if (!object)
        return {};
    return Ref<ICTObject>(database_->ProxyOf(*object));
}

Ref<ICTObject> SimProxyService::ProxyFor(const Ref<Drawing>& drawing)
{
    FaultInjector::Touch("ProxyService.ProxyFor");
    if (!drawing)
        return {};
    const auto diagram = database_->DiagramOf(*drawing);
    return diagram ? Ref<ICTObject>(diagram->DocumentProxy()) : Ref<ICTObject>();
}

} // namespace ct380::sim
