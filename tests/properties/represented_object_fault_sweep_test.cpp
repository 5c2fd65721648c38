// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "properties_fault_sweep.h"
#include "properties_fixture.h"

#include "kit/command_button.h"
#include "kit/label.h"
#include "sim/engine/sim_arrow.h"
#include "sim/engine/sim_symbol.h"
#include <CT380DUDeveviduze/host/object_types.h>

namespace ct380 {
namespace {

// Sweeps the properties commands over the panels of several object kinds, failing their calls in
// turn and expecting the command to end with the failure reported or shown. A case names the kind,
// the control to press and how the object is drawn. The test turns it into a sweep: a host builder
// that gives a run its own diagram, and a script that presses the control while the dialog is
// modal. Because a fault may strike at any step, the script looks at whether the dialog is still
// up before it presses OK or Cancel.
struct SweepCase {
    const char* what;
    std::int32_t kind;
    const char* press; // a button, or the link's name
    // Drawn as an arrow instead of a symbol, as labels are.
    bool arrow = false;
    // A label of an equipment item, whose name and class the panel shows.
    bool labelsAnItem = false;
};

// Kind 6 stands for a kind the dialog has no panel for. The document row names the case button,
// and the script presses cmdOK after it.
const SweepCase kCases[] = {
    {"equipment, OK", object_kind::EquipmentItem, "cmdOK"},
    {"connector, OK", object_kind::Connector, "cmdOK"},
    {"label, OK", object_kind::Label, "cmdOK", true},
    {"label of an equipment item, OK", object_kind::Label, "cmdOK", true, true},
    {"hold cloud, OK", object_kind::HoldCloud, "cmdOK"},
    {"sheet connector, OK", object_kind::SheetConnector, "cmdOK"},
    {"sheet connector, link", object_kind::SheetConnector, "lblInfoCorvaneOtherDiagrams"},
    {"unknown kind, OK", 6, "cmdOK"},
    {"document, case and OK", object_kind::Document, "cmdDocSetCase"},
};

class RepresentedObjectFaultSweep : public testing::SimFixture,
                                    public ::testing::WithParamInterface<SweepCase> {};

// Every kind's panel, opened and confirmed (or left through the link), survives a failure at
// each call it makes: the command ends and the failure is reported or shown.
TEST_P(RepresentedObjectFaultSweep, EveryFailingCallOfEachKindEndsTheCommand)
{
    const SweepCase& sweep = GetParam();
    // The document is opened by a command of its own, and its graphic gets no proxy.
    const bool document = sweep.kind == object_kind::Document;
    testing::ExpectEveryFaultHandled({
        .progId = document ? testing::kDocProperties : testing::kProperties,
        .makeHost =
            [&sweep, document] {
                auto host = std::make_unique<sim::SimHost>();
                host->LinkActiveDrawing({.caseId = 1});
                host->AddCase(1, QStringLiteral("Design case"));
                host->AddCase(2, QStringLiteral("Turndown"));
                // Answers the case dialog in advance with case 2, which differs from the linked
                // case 1, so the choice is a real change.
                host->Dialogs().QueueCaseSelection({2});
                host->UIServices().SetDiagramOpener(
                    [](const QString&, std::int32_t) { return true; });
                auto& drawing = host->Engine().ActiveSimDrawing();
                Ref<DrawingObject> graphic;
                if (sweep.arrow)
                    graphic = Ref<DrawingObject>(
                        drawing.Add<sim::SimArrow>(sim::geometry::Point2{0.1, 0.1}));
                else
                    graphic = Ref<DrawingObject>(
                        drawing.Add<sim::SimSymbol>("Pump", sim::geometry::Point2{0.1, 0.1}));
                drawing.Selection().Select({graphic});
                // The order matters for labels: one that labels an item is taken before the
                // general branch, since its proxy needs a second proxy, made for a symbol of its
                // own, to point at.
                if (sweep.kind == object_kind::HoldCloud)
                    host->AddHoldCloud(graphic, "H-1", {.createdBy = "J. Smith"});
                else if (sweep.kind == object_kind::SheetConnector)
                    host->AddSheetConnector(graphic, "SC-1", {.otherDiagramId = "other"});
                else if (sweep.labelsAnItem)
                    host->AddProxy(graphic, {.kind = sweep.kind,
                                             .labelled = host->AddProxy(
                                                 Ref<DrawingObject>(drawing.Add<sim::SimSymbol>(
                                                     "Pump", sim::geometry::Point2{0.2, 0.1})),
                                                 {.itemName = "Feed pump", .itemClass = "Pump"})});
                else if (!document)
                    host->AddProxy(
                        graphic,
                        {.kind = sweep.kind, .itemName = "Feed pump", .itemClass = "Pump"});
                return host;
            },
        .script =
            [&sweep](frmProperties& properties) {
                const QString press = QString::fromLatin1(sweep.press);
                if (press.startsWith(QLatin1String("lbl"))) {
                    properties.Ctl<Label>(press).Click.Raise();
                    // A failed open leaves the dialog up.
                    if (properties.Widget().isVisible())
                        properties.Ctl<CommandButton>("cmdCancel").Press();
                    return;
                }
                if (press == QLatin1String("cmdDocSetCase"))
                    properties.Ctl<CommandButton>(press).Press();
                // The dialog may already be gone by now, and then there is nothing to confirm.
                if (properties.Widget().isVisible()) {
                    // The script edits no field, so the flags are set by hand to make OK take its
                    // write paths.
                    properties.State().InfoChanged = true;
                    properties.State().CategoryChanged = true;
                    properties.Ctl<CommandButton>("cmdOK").Press();
                }
            },
        // The category look-up of the primitive page read again after OK goes on without the
        // category when it cannot be had.
        .moreIgnoredMembers = {QStringLiteral("ICTPFD.ProxyService"),
                               QStringLiteral("ProxyService.ProxyFor"),
                               QStringLiteral("ICTObject.Category")},
        // A failed query is shown through the host's error display.
        .hostErrorDisplayShows = true,
        .moreCallsThan = 5,
    });
}

// The description is squeezed into letters and digits to serve as a test name: "equipment, OK"
// becomes EquipmentOK. Two descriptions that squeeze to the same name would clash.
INSTANTIATE_TEST_SUITE_P(Kinds, RepresentedObjectFaultSweep, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return testing::SweepCaseName(info.param.what); });

} // namespace
} // namespace ct380
