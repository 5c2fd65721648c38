// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "sim/sim_host.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ct380::testing {

// What one run of a fault sweep left behind, for the checks a command adds of its own.
struct FaultRun {
    std::int64_t failingCall = 0;
    sim::SimHost* host = nullptr;
    bool fired = false;
    QString failedMember;
    // With the error path failing too: the member that failed second, empty otherwise.
    QString secondFailedMember;
};

struct FaultSweepOptions {
    // Builds a fresh host with the diagram the command runs on; called once per run.
    std::function<std::unique_ptr<sim::SimHost>()> makeHost;
    QString progId;
    // What one run does, for a service that is called rather than started; empty starts
    // progId as a command.
    std::function<void(sim::SimHost&)> run;
    // Whether a run may leave the command pending (a dialog that stays usable).
    bool mayStayPending = false;
    // Extra checks after each run; return an empty string when the run is fine.
    std::function<std::string(const FaultRun&)> check;
    // Whether the command showed its fallback instead of reporting (a message box, say).
    std::function<bool(const FaultRun&)> showedFallback;
    // Members whose failure the command ignores on purpose (clean-up steps), as
    // "Class.Member" texts of the fault injector.
    QStringList ignoredMembers;
    // Whether every run must leave the drawing and its engineering data exactly as they were:
    // a dialog left through Cancel, Help or its close box, a popup dismissed.
    bool changesNothing = false;
    // The command the faults are counted under in the closing summary; empty takes the class
    // name of progId.
    QString command;
    // Whether the error path of a failed data-service call is failed too: each run whose fault
    // is in the data service is repeated once for each call from that fault up to the first
    // that shows or logs the error (the host's error display, its error reporter), with that
    // call failing as well. Such a run must pass every check above and must not lose the first
    // failure: a report, the error display or the log still carries it. These runs count
    // under "COMMAND with its error path failing" in the summary.
    bool failErrorPaths = false;
};

struct FaultSweepResult {
    std::int64_t callsWithoutFault = 0;
    // Runs whose armed call did fail, and those of them that passed every check.
    std::int64_t faults = 0;
    std::int64_t survived = 0;
    // The runs with the error path failing too, counted the same way.
    std::int64_t secondFaults = 0;
    std::int64_t secondSurvived = 0;
    std::vector<std::string> failures;
};

// Runs the command once without a fault to count the calls it makes, then once per call with
// that call failing. Each run must end the command, leave the host interactive and no window
// of its own open, and either report the failure or show the fallback; no exception may get
// out. The faults are added to the command's line of the summary printed when the process
// ends ("Properties: faults survived 812/812"). With CT380_FAULT_SWEEP_LOG naming a file, each
// failed member is appended to it as "command<TAB>member", for counting what the sweeps reach.
FaultSweepResult SweepFaults(const FaultSweepOptions& options);

// Fails the sweep's test for every run that did not survive its fault.
void ExpectEveryFaultSurvived(const FaultSweepResult& result);

} // namespace ct380::testing
