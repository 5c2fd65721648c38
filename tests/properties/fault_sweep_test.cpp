// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "properties_fault_sweep.h"
#include "properties_fixture.h"

#include "kit/command_button.h"
#include "sim/engine/sim_symbol.h"

namespace ct380 {
namespace {

// One command together with one way to leave its dialog. The rows for OK omit changesNothing,
// which then stays false because OK may write to the drawing.
struct SweepCase {
    const char* what;
    QString progId;
    QString prefix;
    const char* button; // pressed while the dialog is shown; null closes it by its close box
    // The dialog is left without OK: the drawing and its data must stay as they were.
    bool changesNothing = false;
};

const SweepCase kCases[] = {
    {"document, OK", testing::kDocProperties, "DocProperties:", "cmdOK"},
    {"document, Cancel", testing::kDocProperties, "DocProperties:", "cmdCancel", true},
    {"document, close box", testing::kDocProperties, "DocProperties:", nullptr, true},
    {"represented symbol, OK", testing::kProperties, "Properties:", "cmdOK"},
    {"represented symbol, Cancel", testing::kProperties, "Properties:", "cmdCancel", true},
    {"represented symbol, close box", testing::kProperties, "Properties:", nullptr, true},
};

class PropertiesFaultSweep : public testing::SimFixture,
                             public ::testing::WithParamInterface<SweepCase> {};

TEST_P(PropertiesFaultSweep, EveryFailingHostCallEndsTheCommandAndIsReportedOrShown)
{
    // The lambdas below capture this reference, which is valid throughout because the parameter
    // outlives the test body.
    const SweepCase& sweep = GetParam();
    testing::ExpectEveryFaultHandled({
        .progId = sweep.progId,
        .makeHost =
            [] {
                // Every call builds a new host that shares nothing with an earlier one. All rows
                // use the same setup: the document rows need the linked drawing with its case 3,
                // and the symbol rows the selected pump with its proxy tagged P-101.
                auto host = std::make_unique<sim::SimHost>();
                host->LinkActiveDrawing({.caseId = 3});
                host->AddCase(3, QStringLiteral("Summer"));
                auto& drawing = host->Engine().ActiveSimDrawing();
                auto symbol = drawing.Add<sim::SimSymbol>("Pump", sim::geometry::Point2{0.1, 0.1});
                drawing.Selection().Select({symbol});
                host->AddProxy(Ref<DrawingObject>(symbol), {.itemTag = "P-101"});
                return host;
            },
        .script =
            [&sweep](frmProperties& form) {
                if (sweep.button)
                    form.Ctl<CommandButton>(sweep.button).Press();
                else
                    form.Widget().close();
            },
        // A report names its procedure under the running command's prefix; a few procedures
        // report under their bare name.
        .check = [&sweep](const testing::FaultRun& run) -> std::string {
            for (const auto& report : run.host->Reporter().Reports()) {
                const QString& procedure = report.procedure;
                // For a document row, "DocProperties:X" and a bare "X" pass, while "Properties:X"
                // and an empty name fail. The prefix has to be tested at the start:
                // "DocProperties:" contains "Properties:", so a search anywhere in the name would
                // let a symbol row accept reports of the document command.
                if (procedure.isEmpty() ||
                    (procedure.contains(':') && !procedure.startsWith(sweep.prefix)))
                    return "reported under \"" + procedure.toStdString() + "\"";
            }
            // An empty text means that the check has no complaint about this run.
            return {};
        },
        .moreCallsThan = 5,
        .changesNothing = sweep.changesNothing,
    });
}

// GoogleTest allows just letters, digits and underscores in these names, so the descriptions, with
// their commas and spaces, go through SweepCaseName. They must stay distinct, since duplicate
// names are rejected.
INSTANTIATE_TEST_SUITE_P(Cases, PropertiesFaultSweep, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return testing::SweepCaseName(info.param.what); });

} // namespace
} // namespace ct380
