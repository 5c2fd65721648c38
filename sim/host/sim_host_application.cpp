// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "sim/host/sim_host_application.h"

#include "sim/fault_injection.h"

namespace ct380::sim {

// Gives out the data server and the Ostra application it was built with, and keeps the interactive
// flag. Both objects are shared, so the application keeps them alive. Each method touches a
// fault-injection point first.
SimHostApplication::SimHostApplication(std::shared_ptr<ICTPFD> dbServer,
                                       std::shared_ptr<ct380::OstraApplication> ostra)
    : dbServer_(std::move(dbServer)), ostra_(std::move(ostra))
{}

Ref<ICTPFD> SimHostApplication::DBServer() const
{
    FaultInjector::Touch("HostApplication.DBServer");
    return Ref<ICTPFD>(dbServer_);
}

Ref<OstraApplication> SimHostApplication::OstraApplication() const
{
    FaultInjector::Touch("HostApplication.OstraApplication");
    return Ref<ct380::OstraApplication>(ostra_);
}

bool SimHostApplication::Interactive() const
{
    FaultInjector::Touch("HostApplication.Interactive");
    return interactive_;
}

void SimHostApplication::SetInteractive(bool interactive)
{
    // Uses the same point name as the getter, so reading and writing the flag are not told apart
    // by name.
    FaultInjector::Touch("HostApplication.Interactive");
    interactive_ = interactive;
}

} // namespace ct380::sim
