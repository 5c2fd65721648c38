// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "sim/engine/sim_gap_service.h"
#include <CT380DUDeveviduze/host/drawing_object.h>

#include <memory>

namespace ct380::sim {

class SimConnector;

class SimConnectorExtension final : public ConnectorExtension {
public:
    explicit SimConnectorExtension(std::weak_ptr<SimConnector> connector);

    // Nothing when the connector offers no gap service.
    Ref<ct380::GapService> GapService() const override;

private:
    std::weak_ptr<SimConnector> connector_;
    std::shared_ptr<SimGapService> service_;
};

} // namespace ct380::sim
