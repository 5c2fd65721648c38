// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "sim/sim_host.h"

#include <QString>

namespace ct380::testing {

// Points the shared host references at a sim host, as a command's start does, so a test can
// call the library's procedures directly. Everything it set is cleared again when it goes,
// before the host it refers to.
class HostReferencesScope final {
public:
    HostReferencesScope(sim::SimHost& host, const QString& modulePrefix);
    ~HostReferencesScope();
    HostReferencesScope(const HostReferencesScope&) = delete;
    HostReferencesScope& operator=(const HostReferencesScope&) = delete;
};

} // namespace ct380::testing
