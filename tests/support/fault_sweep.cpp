// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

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
#include <optional>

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
    // A run function takes precedence over the ProgID. The result of StartCommand is dropped,
    // since the checks after the run judge the outcome.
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
        // The error text stands in for the file, so a run after which the diagram can no longer be
        // saved differs from the snapshot before it and counts as a change.
        return "cannot be saved: " + e.Description().toUtf8();
    }
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("cannot be read");
}

QString CommandOf(const FaultSweepOptions& options)
{
    if (!options.command.isEmpty())
        return options.command;
    // "CT380DUDeveviduze.HealGaps" becomes "HealGaps"; a ProgID with another prefix is kept whole.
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
        // A new command starts at 0 and 0, and several sweeps of one command add up.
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
    // Logging is off unless this variable names a file. Lines are appended, so several sweeps can
    // share one file.
    const QString path = qEnvironmentVariable("CT380_FAULT_SWEEP_LOG");
    if (path.isEmpty())
        return;
    QFile log(path);
    if (log.open(QIODevice::Append | QIODevice::Text))
        log.write((command + QLatin1Char('\t') + member + QLatin1Char('\n')).toUtf8());
}

// The library's own log lines (ct380.errors) while alive: where a report goes when the host's
// reporter fails. Other messages pass on to the handler before.
class ErrorLogCapture final {
public:
    // Only one capture may be alive at a time. A second would store Handle as its own previous
    // handler, and a message of another category would then call Handle without end.
    ErrorLogCapture() { previous_ = qInstallMessageHandler(&ErrorLogCapture::Handle); }
    ~ErrorLogCapture()
    {
        qInstallMessageHandler(previous_);
        // The lines are static and would otherwise count as reports of the next run.
        lines_.clear();
    }
    ErrorLogCapture(const ErrorLogCapture&) = delete;
    ErrorLogCapture& operator=(const ErrorLogCapture&) = delete;
    static const QStringList& Lines() { return lines_; }

private:
    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        if (qstrcmp(context.category, "ct380.errors") == 0)
            lines_ << text;
        else if (previous_)
            previous_(type, context, text);
    }
    // Static because Qt takes a plain function as message handler, which has no object to reach.
    static inline QStringList lines_;
    static inline QtMessageHandler previous_ = nullptr;
};

// The calls that show or log an error: where the error path of a failure ends.
bool ShowsOrLogs(const std::string& member)
{
    return member == "ErrorDisplay.ShowError" || member == "ErrorReporter.ReportError";
}

// Whether a report, the error display or the log still carries the failure of that member.
bool FailureKept(sim::SimHost& host, const QString& member)
{
    // The search is for the injected error's own text, so an unrelated report does not count as
    // keeping the failure.
    const QString text = QStringLiteral("Injected failure in ") + member;
    for (const auto& report : host.Reporter().Reports())
        if (report.description.contains(text))
            return true;
    for (const auto& shown : host.Dialogs().Errors())
        if (shown.detail.contains(text))
            return true;
    for (const QString& line : ErrorLogCapture::Lines())
        if (line.contains(text))
            return true;
    return false;
}

// One run with call n failing, and with second > 0 the second-th call after it too. Adds what
// went wrong to result.failures; errorPath, when given, gets how many calls the error path of
// a data-service fault made, up to the first that shows or logs it (0 for any other fault and
// when none does). Returns whether every armed fault fired.
bool RunWithFaults(const FaultSweepOptions& options, const QString& command, std::int64_t n,
                   std::int64_t second, FaultSweepResult& result, std::int64_t* errorPath)
{
    // With n = 7 and second = 2 a message begins "failing call 7: and call 2 after it: ".
    const auto describe = [&](const std::string& what) {
        return second == 0
                   ? Describe(n, what)
                   : Describe(n, "and call " + std::to_string(second) + " after it: " + what);
    };
    auto host = options.makeHost();
    host->Reporter().SetLogging(false);
    // Taken before the faults are armed, and only when needed, since it saves the whole diagram.
    const QByteArray before = options.changesNothing ? Snapshot(*host) : QByteArray();
    // Lives to the end of the function because the checks below read its lines.
    const ErrorLogCapture log;
    std::optional<sim::CallRecorder> recorder;
    // Started right before Arm(), so that the recorded calls line up with the injector's
    // numbering.
    if (errorPath)
        recorder.emplace();
    // The order matters: Arm() drops a second fault armed before it.
    sim::FaultInjector::Arm(n);
    sim::FaultInjector::ArmSecond(second);
    try {
        // An exception that gets out is noted as a failure and the sweep goes on with the next
        // call.
        RunOnce(options, *host);
    } catch (const std::exception& e) {
        result.failures.push_back(describe(std::string("exception escaped: ") + e.what()));
    } catch (...) {
        result.failures.push_back(describe("exception escaped"));
    }
    // The run borrows the host, which is destroyed when this function returns, so a check must not
    // keep the pointer.
    FaultRun run{n, host.get(), sim::FaultInjector::Fired(),
                 QString::fromLatin1(sim::FaultInjector::FiredMember()),
                 QString::fromLatin1(sim::FaultInjector::SecondFiredMember())};
    sim::FaultInjector::Disarm();
    if (errorPath) {
        const auto& calls = recorder->Calls();
        *errorPath = 0;
        const bool inDataService = run.failedMember.startsWith(QLatin1String("DataService"));
        // The list starts at 0, so the failing call is calls[n - 1] and the search begins with the
        // call after it. For n = 5 and a ShowError at index 7 the path is 7 - 5 + 1 = 3 calls
        // long, the third being ShowError itself.
        for (auto i = static_cast<std::size_t>(n); inDataService && i < calls.size(); ++i)
            if (ShowsOrLogs(calls[i])) {
                *errorPath = static_cast<std::int64_t>(i) - n + 1;
                break;
            }
        // Ends the recording before the checks make calls of their own.
        recorder.reset();
    }

    const bool pending = host->Commands().PendingCount() != 0;
    if (!options.mayStayPending && pending)
        result.failures.push_back(describe("the command did not finish"));
    // A command that is still pending may rightly have its window open, so windows count only once
    // nothing is pending.
    if (!pending && AnyTopLevelVisible())
        result.failures.push_back(describe("a window was left open after the end"));
    if (!host->Host().Interactive())
        result.failures.push_back(describe("the host was left not interactive"));
    // Any report or log line is enough here; whether it names the right failure is checked only
    // when a second fault has fired.
    const bool reported = !host->Reporter().Reports().empty() || !ErrorLogCapture::Lines().empty();
    const bool fallback = options.showedFallback && options.showedFallback(run);
    const bool ignored = options.ignoredMembers.contains(run.failedMember);
    // A fault must leave some trace: a report, a log line or the fallback the options describe.
    // Members listed as ignored are exempt.
    if (run.fired && !reported && !fallback && !ignored)
        result.failures.push_back(describe("the failure in " + run.failedMember.toStdString() +
                                           " was neither reported nor shown"));
    const bool secondFired = !run.secondFailedMember.isEmpty();
    // When the error path fails too, the report may be about the second failure alone. The first
    // one is the cause the user needs, so its text must still turn up somewhere.
    if (secondFired && !FailureKept(*host, run.failedMember))
        result.failures.push_back(describe("the failure in " + run.failedMember.toStdString() +
                                           " was lost when " +
                                           run.secondFailedMember.toStdString() + " failed"));
    if (options.changesNothing && Snapshot(*host) != before)
        result.failures.push_back(describe("the failure in " + run.failedMember.toStdString() +
                                           " left the diagram changed"));
    if (options.check)
        if (auto problem = options.check(run); !problem.empty())
            result.failures.push_back(describe(problem));
    if (run.fired) {
        LogFailedMember(command, run.failedMember);
        if (secondFired)
            LogFailedMember(command, run.secondFailedMember);
    }
    // Done after the checks, which look at pending commands and windows. A window left open would
    // be blamed on the next run.
    host->Commands().TerminateAll();
    CloseTopLevels();
    // The caller leaves a run whose faults did not all fire out of its totals, though failures
    // found in it are still listed.
    return run.fired && (second == 0 || secondFired);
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
        // Clears a fault or a count left by earlier code, which would spoil the number of calls
        // that the sweep is based on.
        sim::FaultInjector::Disarm();
        sim::FaultInjector::Reset();
        RunOnce(options, *host);
        // Read before the clean-up, so that calls made by ending the commands are not swept.
        result.callsWithoutFault = sim::FaultInjector::Calls();
        host->Commands().TerminateAll();
        CloseTopLevels();
    }

    for (std::int64_t n = 1; n <= result.callsWithoutFault; ++n) {
        // Failures are only ever added, so an unchanged size means that this run had none.
        std::size_t failuresBefore = result.failures.size();
        std::int64_t errorPath = 0;
        if (RunWithFaults(options, command, n, 0, result,
                          options.failErrorPaths ? &errorPath : nullptr)) {
            ++result.faults;
            if (result.failures.size() == failuresBefore)
                ++result.survived;
        }
        // The length was measured in the run just made. It is 0 for a fault outside the data
        // service or when error paths are not asked for, and then the loop does nothing.
        for (std::int64_t second = 1; second <= errorPath; ++second) {
            failuresBefore = result.failures.size();
            if (RunWithFaults(options, command, n, second, result, nullptr)) {
                ++result.secondFaults;
                if (result.failures.size() == failuresBefore)
                    ++result.secondSurvived;
            }
        }
    }
    summary.Add(command, result.survived, result.faults);
    // Kept under a name of its own, so that second faults do not blur the command's plain figures.
    if (options.failErrorPaths)
        summary.Add(command + QStringLiteral(" with its error path failing"), result.secondSurvived,
                    result.secondFaults);
    return result;
}

void ExpectEveryFaultSurvived(const FaultSweepResult& result)
{
    // ADD_FAILURE does not stop the test, so the whole list is shown at once.
    for (const auto& failure : result.failures)
        ADD_FAILURE() << failure;
}

} // namespace ct380::testing
