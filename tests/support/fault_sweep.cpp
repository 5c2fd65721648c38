#include "support/fault_sweep.h"

#include "sim/fault_injection.h"

#include <QApplication>
#include <QWidget>

namespace ct380::testing {
namespace {

std::string Describe(std::int64_t n, const std::string& what)
{
    return "failing call " + std::to_string(n) + ": " + what;
}

void CloseTopLevels()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible())
            widget->close();
}

void RunOnce(const FaultSweepOptions& options, sim::SimHost& host)
{
    if (options.run)
        options.run(host);
    else
        host.StartCommand(options.progId);
}

} // namespace

FaultSweepResult SweepFaults(const FaultSweepOptions& options)
{
    FaultSweepResult result;
    {
        auto host = options.makeHost();
        sim::FaultInjector::Disarm();
        sim::FaultInjector::Reset();
        RunOnce(options, *host);
        result.callsWithoutFault = sim::FaultInjector::Calls();
        host->Commands().TerminateAll();
        CloseTopLevels();
    }

    for (std::int64_t n = 1; n <= result.callsWithoutFault; ++n) {
        auto host = options.makeHost();
        host->Reporter().SetLogging(false);
        sim::FaultInjector::Arm(n);
        try {
            RunOnce(options, *host);
        } catch (const std::exception& e) {
            result.failures.push_back(Describe(n, std::string("exception escaped: ") + e.what()));
        } catch (...) {
            result.failures.push_back(Describe(n, "exception escaped"));
        }
        FaultRun run{n, host.get(), sim::FaultInjector::Fired(),
                     QString::fromLatin1(sim::FaultInjector::FiredMember())};
        sim::FaultInjector::Disarm();

        if (!options.mayStayPending && host->Commands().PendingCount() != 0)
            result.failures.push_back(Describe(n, "the command did not finish"));
        if (!host->Host().Interactive())
            result.failures.push_back(Describe(n, "the host was left not interactive"));
        const bool reported = !host->Reporter().Reports().empty();
        const bool fallback = options.showedFallback && options.showedFallback(run);
        const bool ignored = options.ignoredMembers.contains(run.failedMember);
        if (run.fired && !reported && !fallback && !ignored)
            result.failures.push_back(Describe(n, "the failure in " +
                                                      run.failedMember.toStdString() +
                                                      " was neither reported nor shown"));
        if (options.check)
            if (auto problem = options.check(run); !problem.empty())
                result.failures.push_back(Describe(n, problem));

        host->Commands().TerminateAll();
        CloseTopLevels();
    }
    return result;
}

} // namespace ct380::testing
