#include "properties_fault_sweep.h"
#include "properties_fixture.h"

#include "kit/command_button.h"
#include "sim/engine/sim_symbol.h"

namespace ct380 {
namespace {

struct SweepCase {
    const char* what;
    QString progId;
    QString prefix;
    const char* button; // pressed while the dialog is shown
};

const SweepCase kCases[] = {
    {"document, OK", testing::kDocProperties, "DocProperties:", "cmdOK"},
    {"document, Cancel", testing::kDocProperties, "DocProperties:", "cmdCancel"},
    {"represented symbol, OK", testing::kProperties, "Properties:", "cmdOK"},
    {"represented symbol, Cancel", testing::kProperties, "Properties:", "cmdCancel"},
};

class PropertiesFaultSweep : public testing::SimFixture,
                             public ::testing::WithParamInterface<SweepCase> {};

TEST_P(PropertiesFaultSweep, EveryFailingHostCallEndsTheCommandAndIsReportedOrShown)
{
    const SweepCase& sweep = GetParam();
    testing::ExpectEveryFaultHandled({
        .progId = sweep.progId,
        .makeHost =
            [] {
                auto host = std::make_unique<sim::SimHost>();
                host->LinkActiveDrawing({.caseId = 3});
                host->AddCase(3, QStringLiteral("Summer"));
                auto& drawing = host->Engine().ActiveSimDrawing();
                auto symbol = drawing.Add<sim::SimSymbol>("Pump", sim::geometry::Point2{0.1, 0.1});
                drawing.Selection().Select({symbol});
                host->AddProxy(Ref<DrawingObject>(symbol), {.itemTag = "P-101"});
                return host;
            },
        .script = [&sweep](frmProperties& form) { form.Ctl<CommandButton>(sweep.button).Press(); },
        // A report names its procedure under the running command's prefix; a few procedures
        // report under their bare name.
        .check = [&sweep](const testing::FaultRun& run) -> std::string {
            for (const auto& report : run.host->Reporter().Reports()) {
                const QString& procedure = report.procedure;
                if (procedure.isEmpty() ||
                    (procedure.contains(':') && !procedure.startsWith(sweep.prefix)))
                    return "reported under \"" + procedure.toStdString() + "\"";
            }
            return {};
        },
        .moreCallsThan = 5,
    });
}

INSTANTIATE_TEST_SUITE_P(Cases, PropertiesFaultSweep, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return testing::SweepCaseName(info.param.what); });

} // namespace
} // namespace ct380
