#include "properties_fixture.h"

#include "kit/command_button.h"
#include "sim/engine/sim_symbol.h"
#include "support/fault_sweep.h"

namespace ct380 {
namespace {

struct SweepCase {
    const char* what;
    QString progId;
    QString prefix;
    const char* button; // pressed while the dialog is shown
};

class PropertiesFaultSweep : public testing::SimFixture {};

TEST_F(PropertiesFaultSweep, EveryFailingHostCallEndsTheCommandAndIsReportedOrShown)
{
    const SweepCase cases[] = {
        {"document, OK", testing::kDocProperties, "DocProperties:", "cmdOK"},
        {"document, Cancel", testing::kDocProperties, "DocProperties:", "cmdCancel"},
        {"represented symbol, OK", testing::kProperties, "Properties:", "cmdOK"},
        {"represented symbol, Cancel", testing::kProperties, "Properties:", "cmdCancel"},
    };
    for (const SweepCase& sweep : cases) {
        SCOPED_TRACE(sweep.what);
        std::shared_ptr<ScriptedUiServices> ui;
        testing::FaultSweepOptions options;
        options.progId = sweep.progId;
        options.makeHost = [&] {
            ui = std::make_shared<ScriptedUiServices>();
            SetUiServices(ui);
            ui->QueueScript([&sweep](Form& form) {
                dynamic_cast<frmProperties&>(form).Ctl<CommandButton>(sweep.button).Press();
            });
            auto host = std::make_unique<sim::SimHost>();
            host->LinkActiveDrawing({.caseId = 3});
            host->AddCase(3, QStringLiteral("Summer"));
            auto& drawing = host->Engine().ActiveSimDrawing();
            auto symbol = drawing.Add<sim::SimSymbol>("Pump", sim::geometry::Point2{0.1, 0.1});
            drawing.Selection().Select({symbol});
            host->AddProxy(Ref<DrawingObject>(symbol), {.itemTag = "P-101"});
            return host;
        };
        // A failed selection or lookup shows its message instead of reporting.
        options.showedFallback = [&](const testing::FaultRun&) { return !ui->Messages().empty(); };
        // Clean-up steps that drop their errors: the edit mode of the represented object,
        // giving the host back its interactivity.
        options.ignoredMembers = {QStringLiteral("ICTObject.EditMode"),
                                  QStringLiteral("HostApplication.Interactive")};
        // A report names its procedure under the running command's prefix; a few procedures
        // report under their bare name.
        options.check = [&](const testing::FaultRun& run) -> std::string {
            for (const auto& report : run.host->Reporter().Reports()) {
                const QString& procedure = report.procedure;
                if (procedure.isEmpty() ||
                    (procedure.contains(':') && !procedure.startsWith(sweep.prefix)))
                    return "reported under \"" + procedure.toStdString() + "\"";
            }
            return {};
        };
        const auto result = testing::SweepFaults(options);
        EXPECT_GT(result.callsWithoutFault, 5);
        for (const auto& failure : result.failures)
            ADD_FAILURE() << failure;
    }
    SetUiServices(nullptr);
}

} // namespace
} // namespace ct380
