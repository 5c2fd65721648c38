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
};

struct FaultSweepResult {
    std::int64_t callsWithoutFault = 0;
    std::vector<std::string> failures;
};

// Runs the command once without a fault to count the calls it makes, then once per call with
// that call failing. Each run must end the command, leave the host interactive and either
// report the failure or show the fallback; no exception may get out.
FaultSweepResult SweepFaults(const FaultSweepOptions& options);

} // namespace ct380::testing
