// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "watermark_fixture.h"

#include "kit/command_button.h"
#include "kit/event_boundary.h"
#include "sim/engine/sim_drawing.h"
#include "sim/engine/sim_sheet.h"
#include "sim/fault_injection.h"
#include "support/fault_sweep.h"
#include "testing/scripted_ui_services.h"
#include "watermark/frm_watermark.h"
#include <CT380DUDeveviduze/runtime/running_objects.h>

#include <functional>
#include <optional>
#include <set>
#include <utility>

namespace ct380::testing {
namespace {

using FailedCall = std::pair<QString, QString>; // the member that failed, the report's procedure

// Runs a watermark call against simulated hosts while their calls are made to fail, and gathers
// which procedure each failure was reported under. The service is the fixture's own, but the
// sheets it works on belong to the swept hosts, not to host().
class WatermarkFaultSweep : public WatermarkFixture {
protected:
    // A host whose sheet already has a watermark, so replacing it is swept too.
    std::unique_ptr<sim::SimHost> HostWithWatermark()
    {
        auto sweptHost = std::make_unique<sim::SimHost>();
        sweptHost->Reporter().SetLogging(false);
        EXPECT_EQ(service->AddWatermark(SheetOf(*sweptHost), Picture()), 0);
        // Reports from the preparation are dropped, so that those found after a run belong to the
        // swept call alone.
        sweptHost->Reporter().Clear();
        return sweptHost;
    }

    static Ref<Sheet> SheetOf(sim::SimHost& sweptHost)
    {
        // The pause lasts until the return, which keeps this lookup out of the calls being swept.
        const sim::FaultInjectionPause pause;
        return Ref<Sheet>(sweptHost.Engine().ActiveSimDrawing().ActiveSheetPtr());
    }

    static QString ReportedProcedure(const FaultRun& run)
    {
        const auto& reports = run.host->Reporter().Reports();
        // Only the first report is looked at; Sweep separately rejects a run with more than one.
        return reports.empty() ? QString() : reports.front().procedure;
    }

    // Sweeps a failure over every call the member makes; returns each failed member with the
    // procedure it was reported under (empty when nothing was reported).
    std::set<FailedCall> Sweep(const std::function<void(sim::SimHost&, const Ref<Sheet>&)>& call,
                               std::function<std::string(const FaultRun&)> check = {},
                               QStringList ignoredMembers = {})
    {
        // The lambdas below hold references to locals and parameters, so these options must not
        // outlive this call.
        FaultSweepOptions options;
        options.command = QStringLiteral("Watermark");
        options.makeHost = [this] { return HostWithWatermark(); };
        options.run = [&](sim::SimHost& sweptHost) { call(sweptHost, SheetOf(sweptHost)); };
        options.ignoredMembers = std::move(ignoredMembers);
        std::set<FailedCall> seen;
        options.check = [&](const FaultRun& run) {
            // The pair is recorded before the run is judged, so a failed member is in the result
            // even when its run breaks a rule. Repeated failures of one member under the same
            // procedure collapse into one entry.
            seen.emplace(run.failedMember, ReportedProcedure(run));
            // One failure may give one report at most: a procedure that reports an error must not
            // let its caller report it again.
            if (run.host->Reporter().Reports().size() > 1)
                return std::string("reported more than once");
            // An empty string means the run passed. A caller that gave no check gets only the rule
            // above.
            return check ? check(run) : std::string();
        };
        const auto result = SweepFaults(options);
        // Guards against a sweep that passes because the member made no calls at all.
        EXPECT_GT(result.callsWithoutFault, 0);
        for (const auto& failure : result.failures)
            ADD_FAILURE() << failure;
        return seen;
    }
};

QString Add(const char* step)
{
    // Add("Create link") gives "WaterMark::AddWatermark(Create link)", and Add("") gives
    // "WaterMark::AddWatermark()", the form used before a step has been named.
    return QStringLiteral("WaterMark::AddWatermark(%1)").arg(QString::fromLatin1(step));
}

// Each run either adds the watermark or reports the step it stopped in and returns the
// error's number, with the screen updating again and no frame left that is not the one
// watermark.
TEST_F(WatermarkFaultSweep, AddWatermarkReportsTheStepThatFailedAndLeavesOneWatermarkAtMost)
{
    // Starts away from 0, so that success can't be read from a call that never returned a value.
    std::int32_t result = -1;
    // This is the same path the host's first watermark has, so a leftover old frame shows up in
    // the frame count, not in the path.
    const QString second = Picture();
    const auto seen =
        Sweep([&](sim::SimHost&,
                  const Ref<Sheet>& sheet) { result = service->AddWatermark(sheet, second); },
              [&](const FaultRun& run) -> std::string {
                  // The check reads the engine itself, and those reads must not be hit by the
                  // injected failure.
                  const sim::FaultInjectionPause pause;
                  const auto& reports = run.host->Reporter().Reports();
                  // Together the two tests tie the return value to the report: no report goes with
                  // 0, and a report goes with exactly its own error number.
                  if (reports.empty() && result != 0)
                      return "returned " + std::to_string(result) + " without a report";
                  if (!reports.empty() && result != reports.front().number)
                      return "returned " + std::to_string(result) + " for error " +
                             std::to_string(reports.front().number);
                  // Only the failure of turning it on again may leave the screen off.
                  if (!run.host->Engine().IsScreenUpdating() &&
                      !(result == 0 &&
                        run.failedMember == QStringLiteral("OstraApplication.ScreenUpdating")))
                      return "the screen was left not updating";
                  // The host began with its watermark as the frame to replace, so an unmarked
                  // frame here is one that the failed call created and did not remove.
                  const auto& sheet = run.host->Engine().ActiveSimDrawing().ActiveSimSheet();
                  std::size_t marked = 0;
                  for (const auto& frame : sheet.Frames()) {
                      if (!IsMarked(*frame))
                          return "a frame without the watermark's marker was left";
                      ++marked;
                  }
                  // A failed run may end with no watermark or with one, depending on whether it
                  // stopped before or after the old frame was deleted. Two would mean that the old
                  // one outlived its replacement.
                  if (marked > 1)
                      return "two watermarks";
                  // Zero frames are acceptable only together with an error number.
                  if (result == 0 && marked != 1)
                      return "succeeded without a watermark";
                  return {};
              },
              // The repaint is a courtesy to the windows: its failures are dropped.
              {QStringLiteral("OstraApplication.ScreenUpdating"),
               QStringLiteral("OstraApplication.Windows"), QStringLiteral("Windows.Count"),
               QStringLiteral("Windows.Item"), QStringLiteral("Window.Type"),
               QStringLiteral("Window.Repaint")});

    // Each entry pairs a failing call with the step it must be reported under. The empty procedure
    // beside Window.Repaint states that its failure goes unreported. ScreenUpdating is listed
    // although it is ignored above, because the step that first uses it still reports.
    const std::set<FailedCall> expected = {
        {QStringLiteral("Sheet.Application"), Add("")},
        {QStringLiteral("SmartFrames.Count"),
         QStringLiteral("WaterMark::GetWatermarkSmartFrame()")},
        {QStringLiteral("DrawingObject.HasAttributeSet"),
         QStringLiteral("WaterMark::GetWatermarkSmartFrame()")},
        {QStringLiteral("DrawingObject.Delete"), Add("Delete smart frame")},
        {QStringLiteral("SmartFrames.AddFrame"), Add("Create smart frame")},
        {QStringLiteral("SmartFrameFormat.Style"), Add("Create smart frame")},
        {QStringLiteral("OstraApplication.ScreenUpdating"), Add("Create smart frame")},
        {QStringLiteral("SmartFrame.LinkToFile"), Add("Create link")},
        {QStringLiteral("SmartFrame.GetRange"), Add("Get Frame Size")},
        {QStringLiteral("SheetSetup.SheetWidth"), Add("Check Width")},
        {QStringLiteral("SmartFrame.GetPosition"), Add("Check height")},
        {QStringLiteral("SheetSetup.SheetHeight"), Add("Check height")},
        {QStringLiteral("DrawingObject.SendToBack"), Add("Send to back")},
        {QStringLiteral("Window.Repaint"), QString()},
        {QStringLiteral("AttributeSets.Add"), Add("Store Attribute")},
        {QStringLiteral("Attribute.Value"), Add("Store Attribute")},
    };
    // Only the listed pairs are required; others that the sweep met are not rejected. Adding a
    // call to AddWatermark therefore doesn't break this test, but moving a listed one to another
    // step does.
    for (const auto& call : expected)
        EXPECT_TRUE(seen.count(call))
            << call.first.toStdString() << " -> " << call.second.toStdString();
}

TEST_F(WatermarkFaultSweep, EachOtherMemberReportsUnderItsOwnName)
{
    // The lambdas discard what the members return, since only the reported procedure matters here.
    const struct {
        const char* what;
        std::function<void(const Ref<Sheet>&)> call;
        QString procedure;
    } members[] = {
        {"ClearWatermark", [&](const Ref<Sheet>& s) { service->ClearWatermark(s); },
         QStringLiteral("WaterMark::ClearWatermark()")},
        {"CurrentWatermark", [&](const Ref<Sheet>& s) { service->CurrentWatermark(s); },
         QStringLiteral("WaterMark::Get_CurrentWatermark()")},
        {"Visible", [&](const Ref<Sheet>& s) { service->Visible(s); },
         QStringLiteral("WaterMark::Get_Visible()")},
        {"SetVisible", [&](const Ref<Sheet>& s) { service->SetVisible(s, false); },
         QStringLiteral("WaterMark::Let_Visible()")},
    };
    for (const auto& member : members) {
        SCOPED_TRACE(member.what);
        std::set<QString> procedures;
        // A failure that was dropped, such as one in the repaint, has an empty procedure and is
        // left out, so that the comparison below can be exact.
        for (const auto& [failed, procedure] :
             Sweep([&](sim::SimHost&, const Ref<Sheet>& sheet) { member.call(sheet); }, {},
                   {QStringLiteral("OstraApplication.Windows"), QStringLiteral("Windows.Count"),
                    QStringLiteral("Windows.Item"), QStringLiteral("Window.Type"),
                    QStringLiteral("Window.Repaint")}))
            if (!procedure.isEmpty())
                procedures.insert(procedure);
        // Two names are expected for each member: its own, and that of the shared frame lookup,
        // which reports its own failures instead of passing them up. A third name or a missing one
        // fails the test.
        EXPECT_EQ(procedures,
                  (std::set<QString>{member.procedure,
                                     QStringLiteral("WaterMark::GetWatermarkSmartFrame()")}));
    }
}

// The test form attached to a running host, every button pressed once: each failure is
// reported by the member it met, and the form still ends with Exit.
TEST_F(WatermarkFaultSweep, TheTestFormsButtonsReportWhateverCallFails)
{
    // These outlive the single runs because makeHost replaces them for each host, while the script
    // and the check read them by reference.
    std::optional<RunningObjectRegistration> running;
    std::shared_ptr<ScriptedUiServices> ui;
    bool exited = false;
    FaultSweepOptions options;
    options.command = QStringLiteral("Watermark test form");
    options.makeHost = [&] {
        // The previous host's registration goes first, so that two hosts are never registered
        // under the one name and the form can't attach to the old one.
        running.reset();
        auto sweptHost = HostWithWatermark();
        running.emplace(QStringLiteral("CorvaneTevloPFD.Application"),
                        Ref<HostApplication>(sweptHost->HostPtr()));
        // Fresh services start with no messages or modal runs, so the check sees only those of the
        // current run.
        ui = std::make_shared<ScriptedUiServices>();
        SetUiServices(ui);
        exited = false;
        // The order matters: the first three buttons work on the watermark the host came with,
        // cmdClear removes it, cmdAdd puts one on the bare sheet, and cmdExit comes last because
        // it hides the form.
        ui->QueueScript([&](Form& form) {
            for (const char* button :
                 {"cmdCurrent", "cmdGet", "cmdSet", "cmdClear", "cmdAdd", "cmdExit"})
                dynamic_cast<CommandButton&>(form.Controls().Item(QString::fromLatin1(button)))
                    .Press();
            // Reached only when all six presses returned. An error that escaped from a press would
            // leave this false, and the check would report it as Exit failing.
            exited = !form.Visible();
        });
        return sweptHost;
    };
    // The form has no error handling of its own: what fails in it reaches the host as a
    // run-time error of the form, which the host shows.
    int runTimeErrors = 0;
    // The hook counts the form's unhandled errors, and the one it replaces is kept so that it can
    // be put back at the end.
    const UnhandledErrorHook previousHook =
        SetUnhandledErrorHook([&](const std::exception&, const QString&) { ++runTimeErrors; });
    options.run = [&](sim::SimHost&) {
        runTimeErrors = 0;
        ShowWatermarkTestForm(Picture());
    };
    // A run-time error shown by the host counts as telling the user, even though the reporter
    // holds nothing for it.
    options.showedFallback = [&](const FaultRun&) { return runTimeErrors > 0; };
    // The repaint is a courtesy to the windows: its failures are dropped.
    options.ignoredMembers = {QStringLiteral("OstraApplication.ScreenUpdating"),
                              QStringLiteral("OstraApplication.Windows"),
                              QStringLiteral("Windows.Count"),
                              QStringLiteral("Windows.Item"),
                              QStringLiteral("Window.Type"),
                              QStringLiteral("Window.Repaint")};
    options.check = [&](const FaultRun& run) -> std::string {
        // A form that could not attach never opens; one that opened ends through Exit.
        if (!ui->ModalRuns().empty() && !exited)
            return "Exit did not close the form";
        // A form that stayed closed must have left a trace, either a report or a run-time error.
        if (ui->ModalRuns().empty() && run.host->Reporter().Reports().empty() && runTimeErrors == 0)
            return "the form did not open and nothing was said";
        return {};
    };
    const auto result = SweepFaults(options);
    // A floor on the number of calls shows that the script really got through the buttons; a form
    // that stopped early would make far fewer.
    EXPECT_GT(result.callsWithoutFault, 20);
    ExpectEveryFaultSurvived(result);
    // The hook holds a reference to the local counter, so it must be gone before this function
    // returns.
    SetUnhandledErrorHook(previousHook);
    running.reset();
    SetUiServices(nullptr);
}

} // namespace
} // namespace ct380::testing
