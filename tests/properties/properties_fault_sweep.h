// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "properties/frm_properties.h"
#include "sim/sim_host.h"
#include "support/fault_sweep.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace ct380::testing {

// One fault sweep of the properties dialog: the diagram it opens on, what is done while it is
// shown, and what the case forgives beyond the clean-up steps every case forgives.
struct PropertiesSweep {
    QString progId{};
    // Builds a fresh host with the diagram and the selection; called once per run.
    std::function<std::unique_ptr<sim::SimHost>()> makeHost{};
    // Drives the dialog while it is shown modally.
    std::function<void(frmProperties&)> script{};
    // Members whose failure the command drops on purpose, as "Class.Member" texts, beside the
    // represented object's edit mode and the host's interactivity.
    QStringList moreIgnoredMembers{};
    // Whether the host's own error display showing the failure counts as handling it.
    bool hostErrorDisplayShows = false;
    // Extra checks after each run; an empty string when the run is fine.
    std::function<std::string(const FaultRun&)> check{};
    // Fewer calls than this without a fault means the dialog never got as far as the case.
    std::int64_t moreCallsThan = 0;
    // The dialog is left without OK: every run must leave the drawing and its data as they were.
    bool changesNothing = false;
};

// Runs the sweep, each run with scripted UI services of its own, and fails the test for every
// run that let an exception out, left the command running or the host not interactive, or
// neither reported nor showed its failure.
void ExpectEveryFaultHandled(const PropertiesSweep& sweep);

// A case's description as a test name: "document, OK" names DocumentOK.
std::string SweepCaseName(const char* what);

} // namespace ct380::testing
