// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "support/host_references_scope.h"

#include "runtime/host_references.h"
#include "sim/fault_injection.h"

namespace ct380::testing {

HostReferencesScope::HostReferencesScope(sim::SimHost& host, const QString& modulePrefix)
{
    // Setting up is not part of what a test counts or fails.
    sim::FaultInjectionPause pause;
    auto& shared = Shared();
    shared.DBServer = host.Host().DBServer();
    shared.OstraApplication = host.Host().OstraApplication();
    shared.ModulePrefix = modulePrefix;
}

HostReferencesScope::~HostReferencesScope()
{
    auto& shared = Shared();
    shared.RepresentedObject.reset();
    shared.OstraApplication.reset();
    shared.DBServer.reset();
    shared.HostApplication.reset();
    shared.ModulePrefix.clear();
}

} // namespace ct380::testing
