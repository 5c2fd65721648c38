// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "sim/engine/sim_gap_service.h"

#include "sim/engine/sim_connector.h"
#include "sim/engine/sim_drawing.h"
#include "sim/fault_injection.h"

namespace ct380::sim {

// Heals the line string of the connector it was built for. The connector is held weakly, so the
// service does not keep it alive, and Heal raises an error once it is gone.
SimGapService::SimGapService(std::weak_ptr<SimConnector> connector)
    : connector_(std::move(connector))
{}

void SimGapService::Heal()
{
    FaultInjector::Touch("GapService.Heal");
    const auto connector = connector_.lock();
    if (!connector)
        RaiseError(error_number::ObjectVariableNotSet);
    const auto path = connector->Path();
    const auto drawing = connector->OwningDrawing();
    // Reset before the early return, so a connector without a path reports 0 and not an earlier
    // count.
    healed_ = 0;
    if (!path)
        return;
    BeginWriteOn({drawing, connector.get()});
    healed_ = path->HealGaps(drawing ? drawing->HealTolerance() : SimDrawing::DefaultHealTolerance);
}

} // namespace ct380::sim
