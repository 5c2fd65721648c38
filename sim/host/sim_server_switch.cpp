// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "sim/host/sim_server_switch.h"

#include "sim/fault_injection.h"

namespace ct380::sim {

bool SimServerSwitch::Exchange(bool state)
{
    FaultInjector::Touch("ServerSwitch.Exchange");
    const bool previous = state_;
    state_ = state;
    return previous;
}

} // namespace ct380::sim
