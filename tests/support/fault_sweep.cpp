#include "support/fault_sweep.h"

#include "sim/fault_injection.h"
#include "sim/files/diagram_file.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdio>
#include <map>

namespace ct380::testing {
namespace {

const QString kClassPrefix = QStringLiteral("CT380DUDeveviduze.");

std::string Describe(std::int64_t n, const std::string& what)
{
    return "failing call " + std::to_string(n) + ": " + what;
}

bool AnyTopLevelVisible()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible())
            return true;
    return false;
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

// The drawing and its engineering data as the diagram file holds them, for telling whether a
// run changed anything.
QByteArray Snapshot(sim::SimHost& host)
{
    const sim::FaultInjectionPause pause;
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("snapshot.pfd.json"));
    try {
        sim::SaveDiagramFile(host, path);
    } catch (const ComError& e) {
        return "cannot be saved: " + e.Description().toUtf8();
    }
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("cannot be read");
}

QString CommandOf(const FaultSweepOptions& options)
{
    if (!options.command.isEmpty())
        return options.command;
    return options.progId.startsWith(kClassPrefix) ? options.progId.mid(kClassPrefix.size())
                                                   : options.progId;
}

// The faults of every sweep of this process, by command, printed when it ends.
class SurvivalSummary final {
public:
    static SurvivalSummary& Instance()
    {
        static SurvivalSummary summary;
        return summary;
    }
    void Add(const QString& command, std::int64_t survived, std::int64_t faults)
    {
        auto& counts = counts_[command.toStdString()];
        counts.first += survived;
        counts.second += faults;
    }
    ~SurvivalSummary()
    {
        for (const auto& [command, counts] : counts_)
            std::printf("%s: faults survived %lld/%lld\n", command.c_str(),
                        static_cast<long long>(counts.first),
                        static_cast<long long>(counts.second));
        std::fflush(stdout);
    }

private:
    std::map<std::string, std::pair<std::int64_t, std::int64_t>> counts_;
};

void LogFailedMember(const QString& command, const QString& member)
{
    const QString path = qEnvironmentVariable("CT380_FAULT_SWEEP_LOG");
    if (path.isEmpty())
        return;
    QFile log(path);
    if (log.open(QIODevice::Append | QIODevice::Text))
        log.write((command + QLatin1Char('\t') + member + QLatin1Char('\n')).toUtf8());
}

} // namespace

FaultSweepResult SweepFaults(const FaultSweepOptions& options)
{
    // Created before the first run, so it outlives everything a run leaves for the exit.
    SurvivalSummary& summary = SurvivalSummary::Instance();
    const QString command = CommandOf(options);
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
        const std::size_t failuresBefore = result.failures.size();
        auto host = options.makeHost();
        host->Reporter().SetLogging(false);
        const QByteArray before = options.changesNothing ? Snapshot(*host) : QByteArray();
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

        const bool pending = host->Commands().PendingCount() != 0;
        if (!options.mayStayPending && pending)
            result.failures.push_back(Describe(n, "the command did not finish"));
        if (!pending && AnyTopLevelVisible())
            result.failures.push_back(Describe(n, "a window was left open after the end"));
        if (!host->Host().Interactive())
            result.failures.push_back(Describe(n, "the host was left not interactive"));
        const bool reported = !host->Reporter().Reports().empty();
        const bool fallback = options.showedFallback && options.showedFallback(run);
        const bool ignored = options.ignoredMembers.contains(run.failedMember);
        if (run.fired && !reported && !fallback && !ignored)
            result.failures.push_back(Describe(n, "the failure in " +
                                                      run.failedMember.toStdString() +
                                                      " was neither reported nor shown"));
        if (options.changesNothing && Snapshot(*host) != before)
            result.failures.push_back(Describe(n, "the failure in " +
                                                      run.failedMember.toStdString() +
                                                      " left the diagram changed"));
        if (options.check)
            if (auto problem = options.check(run); !problem.empty())
                result.failures.push_back(Describe(n, problem));

        if (run.fired) {
            ++result.faults;
            if (result.failures.size() == failuresBefore)
                ++result.survived;
            LogFailedMember(command, run.failedMember);
        }
        host->Commands().TerminateAll();
        CloseTopLevels();
    }
    summary.Add(command, result.survived, result.faults);
    return result;
}

void ExpectEveryFaultSurvived(const FaultSweepResult& result)
{
    for (const auto& failure : result.failures)
        ADD_FAILURE() << failure;
}

} // namespace ct380::testing
