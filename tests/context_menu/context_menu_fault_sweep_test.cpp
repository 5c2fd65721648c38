// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "context_menu_fixture.h"
#include "kit/clipboard_format.h"
#include "support/fault_sweep.h"

#include <algorithm>
#include <functional>
#include <map>
#include <string>

namespace ct380 {
namespace {

using testing::ContextMenuPrefix;
using testing::ContextMenuScene;
using testing::FaultRun;

const QString kInitialize = ContextMenuPrefix + QStringLiteral("hvCommand1_Initialize");
// What the connection count asks of each object on the sheet.
const QStringList kConnectionScan{
    QStringLiteral("DrawingObject.Type"), QStringLiteral("ICTObject.EngineeringItem"),
    QStringLiteral("EngineeringItem.ItemTag"), QStringLiteral("EngineeringItem.ItemId")};

// A diagram the command runs on, and what the user does with the popup.
struct Scenario {
    const char* name;
    std::function<void(ContextMenuScene&)> arrange;
    // The item chosen; empty to dismiss the popup.
    QString choice{};
};

// An expansion template without connection names: the shared connection count (whose scan
// of the sheet skips objects that fail on purpose) is not reached.
void Equipment(ContextMenuScene& s)
{
    s.Select({s.Item({.itemTag = QStringLiteral("P-1"),
                      .symbol = sim::SymbolRecord{.symbolKind = QStringLiteral("Package")}})});
}

void TwoObjects(ContextMenuScene& s)
{
    s.Select({s.Symbol(), s.Item({})});
}

const Scenario kDocument{"document", [](ContextMenuScene& s) {
                             s.MakeUndoable();
                             s.host().Engine().MarkObjects({s.Symbol(), s.Symbol()});
                             s.ui().SetClipboardFormats({clipboard_format::Text});
                         }};

const Scenario kScenarios[] = {
    kDocument,
    {"document, Properties chosen", kDocument.arrange, QStringLiteral("tProperties")},
    {"equipment on a PPID diagram, Bring To Front chosen",
     [](ContextMenuScene& s) {
         s.host().LinkActiveDrawing(
             {.identifier = QStringLiteral("DGM-1"), .templateKey = QStringLiteral("PPID")});
         Equipment(s);
     },
     QStringLiteral("Bring To Front")},
    {"arrow labelling an instrument, Properties chosen",
     [](ContextMenuScene& s) {
         auto arrow = s.Arrow();
         arrow->AddLabelObject(
             s.Item({.objectClass = QStringLiteral("Bubbles"), .loopCode = QStringLiteral("CXA")}));
         s.Select({arrow});
     },
     QStringLiteral("tProperties")},
    {"fitting",
     [](ContextMenuScene& s) {
         auto arrow = s.Arrow();
         arrow->Attach(s.Item({.itemTag = QStringLiteral("P-1")}));
         auto valve =
             s.drawing().Create<sim::SimSymbol>(QStringLiteral("Valve"), sim::geometry::Point2{});
         arrow->AddMember(valve);
         s.host().AddProxy(Ref<DrawingObject>(valve), {.itemTag = QStringLiteral("V-1")});
         s.Select({valve});
     }},
    {"stream, Flow Direction chosen",
     [](ContextMenuScene& s) {
         auto connector = testing::AddConnector(s.host());
         s.host().AddProxy(
             Ref<DrawingObject>(connector),
             {.kind = object_kind::Connector, .objectClass = QStringLiteral("Stream")});
         s.Select({connector});
     },
     QStringLiteral("tFlowDir")},
    {"linked sheet connector",
     [](ContextMenuScene& s) {
         auto graphic = s.Symbol(QStringLiteral("Off Sheet"));
         s.host().AddSheetConnector(
             Ref<DrawingObject>(graphic), QStringLiteral("SC-1"),
             {.otherDiagramId = QStringLiteral("DGM-2"), .documentSet = QStringLiteral("1")});
         s.Select({graphic});
     }},
    {"object with its own menu, Copy chosen",
     [](ContextMenuScene& s) { s.Select({s.Item({.extendsMenu = true})}); },
     QStringLiteral("tCopy")},
    {"equipment whose template names connections, one of them on the sheet",
     [](ContextMenuScene& s) {
         testing::AddConnectorItem(s.host(), QStringLiteral("S-1"));
         testing::AddConnectorItem(s.host(), QString(), QStringLiteral("S-9"));
         s.drawing().Add<sim::SimSymbol>(QStringLiteral("Valve"), sim::geometry::Point2{});
         s.Select({s.Item(
             {.itemTag = QStringLiteral("P-1"),
              .symbol = sim::SymbolRecord{.symbolKind = QStringLiteral("Package"),
                                          .connectionNames = sim::SymbolRecord::JoinConnectionNames(
                                              {QStringLiteral("S-1"), QStringLiteral("S-2")})}})});
     }},
    {"two objects, Send To Back chosen", TwoObjects, QStringLiteral("Send To Back")},
    {"two objects, Bring Forward chosen", TwoObjects, QStringLiteral("Bring Forward")},
    {"two objects, Send Backward chosen", TwoObjects, QStringLiteral("Send Backward")},
    // Carried out by the engine's own command.
    {"equipment, Copy chosen", Equipment, QStringLiteral("tCopy")},
};

// Fresh hosts for a sweep, each with UI services of its own so every run's popups can be told
// apart.
class SweepHosts {
public:
    explicit SweepHosts(Scenario scenario) : scenario_(std::move(scenario)) {}
    ~SweepHosts() { SetUiServices(nullptr); }

    std::unique_ptr<sim::SimHost> Make()
    {
        ui_ = std::make_shared<testing::ProbeUiServices>();
        SetUiServices(ui_);
        auto host = std::make_unique<sim::SimHost>();
        host->LinkActiveDrawing({.identifier = QStringLiteral("DGM-1")});
        ContextMenuScene scene(*host, *ui_);
        scenario_.arrange(scene);
        if (!scenario_.choice.isEmpty())
            ui_->Scripted().QueuePopupChoice(scenario_.choice);
        return host;
    }
    ScriptedUiServices& ui() { return ui_->Scripted(); }

private:
    Scenario scenario_;
    std::shared_ptr<testing::ProbeUiServices> ui_;
};

// The options every sweep of the command shares.
testing::FaultSweepOptions SweepOptions(SweepHosts& hosts)
{
    testing::FaultSweepOptions options;
    options.makeHost = [&hosts] { return hosts.Make(); };
    options.progId = testing::ContextMenuProgId;
    options.ignoredMembers = {
        // Looking up a proxy and holding the marked objects never report; from the object's
        // own menu onwards failures are skipped; the properties commands give the host its
        // interactivity back as a clean-up step.
        QStringLiteral("ProxyService.ProxyFor"),
        QStringLiteral("ICTPFD.ProxyService"),
        QStringLiteral("ObjectSet.Add"),
        QStringLiteral("DrawingObjects.Count"),
        QStringLiteral("DrawingObjects.Item"),
        QStringLiteral("ICTContextMenu.BuildMenu"),
        QStringLiteral("HostApplication.Interactive"),
    };
    // A failing data-service call is shown through the host's error display. Counting the
    // connections not on the sheet skips an object it cannot examine, so a failure there
    // leaves the popup up with nothing to report.
    options.showedFallback = [&hosts](const FaultRun& run) {
        return !run.host->Dialogs().Errors().empty() ||
               (kConnectionScan.contains(run.failedMember) && hosts.ui().Popups().size() == 1);
    };
    // The sheet connector's menu asks the data service where the connector leads.
    options.failErrorPaths = true;
    return options;
}

QStringList Procedures(const FaultRun& run)
{
    QStringList procedures;
    for (const auto& report : run.host->Reporter().Reports())
        procedures << report.procedure;
    return procedures;
}

class ContextMenuFaultSweep : public testing::SimFixture {};

TEST_F(ContextMenuFaultSweep, EveryFailingCallEndsTheCommandAndAFailedStartShowsNoPopup)
{
    for (const Scenario& scenario : kScenarios) {
        SCOPED_TRACE(scenario.name);
        SweepHosts hosts(scenario);
        testing::FaultSweepOptions options = SweepOptions(hosts);
        options.check = [&](const FaultRun& run) -> std::string {
            const QStringList procedures = Procedures(run);
            const bool startFailed =
                std::any_of(procedures.begin(), procedures.end(),
                            [](const QString& p) { return p.startsWith(kInitialize); });
            if (startFailed && !hosts.ui().Popups().empty())
                return "a popup after a failed start";
            if (!startFailed && hosts.ui().Popups().size() != 1)
                return "no popup although the start went on";
            return {};
        };
        const auto result = testing::SweepFaults(options);
        EXPECT_GT(result.callsWithoutFault, 20);
        for (const auto& failure : result.failures)
            ADD_FAILURE() << failure;
    }
}

// Each failure is reported by the procedure that met it, and the command goes on as far as
// that procedure lets it.
TEST_F(ContextMenuFaultSweep, EachFailureIsReportedByTheProcedureThatMetIt)
{
    const struct {
        const Scenario* scenario;
        const char* member;
        int occurrence;
        QStringList procedures;
        // Rows of the popup; -1 when none may come up.
        int rows;
    } cases[] = {
        {&kDocument, "DocumentProxy.CanUndo", 1, {kInitialize + "0"}, -1},
        {&kDocument, "ObjectSet.Setup", 1, {kInitialize + "0"}, -1},
        {&kDocument, "Drawing.SelectSet", 1, {ContextMenuPrefix + "ResolveSelection"}, 12},
        {&kDocument, "DocumentProxy.Kind", 1, {ContextMenuPrefix + "CreateTB"}, 0},
        {&kDocument, "DocumentProxy.Kind", 2, {kInitialize + "6"}, -1},
        {&kScenarios[2],
         "SymbolInformation.ConnectionNames",
         1,
         {ContextMenuPrefix + "StandardEquipmentItemMenu"},
         14},
        {&kScenarios[2], "ICTObject.ObjectClass", 1, {ContextMenuPrefix + "CreateTB"}, 0},
        {&kScenarios[2],
         "ICTObject.ObjectClass",
         2,
         {ContextMenuPrefix + "StandardEquipmentItemMenu"},
         18},
        {&kScenarios[3], "Arrow.LabelObjects", 1, {"SymbolFromSmartLabel"}, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.scenario->name) + ", " + c.member + " #" +
                     std::to_string(c.occurrence));
        Scenario dismissed = *c.scenario;
        dismissed.choice.clear();
        SweepHosts hosts(dismissed);
        testing::FaultSweepOptions options = SweepOptions(hosts);
        int seen = 0;
        bool met = false;
        options.check = [&](const FaultRun& run) -> std::string {
            if (run.failedMember != QLatin1String(c.member) || ++seen != c.occurrence)
                return {};
            met = true;
            EXPECT_EQ(Procedures(run), c.procedures);
            const auto& popups = hosts.ui().Popups();
            if (c.rows < 0) {
                EXPECT_TRUE(popups.empty());
            } else if (popups.size() == 1) {
                EXPECT_EQ(popups[0].rows.size(), static_cast<std::size_t>(c.rows));
            } else {
                ADD_FAILURE() << popups.size() << " popups";
            }
            return {};
        };
        const auto result = testing::SweepFaults(options);
        EXPECT_TRUE(met) << "the call never failed";
        for (const auto& failure : result.failures)
            ADD_FAILURE() << failure;
    }
}

} // namespace
} // namespace ct380
