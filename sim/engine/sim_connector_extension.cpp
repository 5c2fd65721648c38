// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "sim/engine/sim_connector_extension.h"

#include "sim/engine/sim_connector.h"
#include "sim/fault_injection.h"

namespace ct380::sim {

// Gives access to a connector's gap service without keeping the connector alive. The service is
// made once, and each request decides whether to hand it out.
SimConnectorExtension::SimConnectorExtension(std::weak_ptr<SimConnector> connector)
    : connector_(connector), service_(std::make_shared<SimGapService>(connector))
{}

Ref<ct380::GapService> SimConnectorExtension::GapService() const
{
    FaultInjector::Touch("ConnectorExtension.GapService");
    const auto connector = connector_.lock();
    // The flag is read on each call, so SetOffersGapService also affects an extension already
    // handed out.
    if (!connector || !connector->OffersGapService())
        return {};
    return Ref<ct380::GapService>(service_);
}

} // namespace ct380::sim
