#include "properties_fixture.h"

#include "kit/check_box.h"
#include "kit/combo_box.h"
#include "kit/command_button.h"
#include "kit/text_box.h"
#include "properties/line_format.h"
#include "properties/text_box_layout.h"
#include "sim/engine/sim_text_box.h"
#include "support/diagram_builders.h"
#include "support/fault_sweep.h"

namespace ct380 {
namespace {

using sim::geometry::Point2;

enum class Target { Symbol, Connector, TextBox };

struct SweepCase {
    const char* what;
    Target target;
};

// The dialog opened on the object, its format or text-box tab shown and changed, then OK.
void EditAndConfirm(frmProperties& form, Target target)
{
    // An earlier failure may have left a list empty, which a list-only box then refuses.
    const auto edit = [](auto&& step) {
        try {
            step();
        } catch (const ComError&) {
        }
    };
    if (target == Target::TextBox) {
        PopulateTextBoxCombos(form);
        edit([&] { form.Ctl<CheckBox>("chkTextShowBorder").SetValue(1); });
        edit([&] { form.Ctl<CheckBox>("chkTextBorderShadow").SetValue(1); });
        edit([&] { form.Ctl<ComboBox>("cboBorderWidth").SetListIndex(3); });
        edit([&] { form.Ctl<TextBox>("txtTextShadowOffset").SetText("1 mm"); });
        edit([&] { form.Ctl<TextBox>("txtTextFontSize").SetText("3 mm"); });
        edit([&] { form.Ctl<ComboBox>("cboTextFontName").SetText("DejaVu Sans"); });
    } else {
        SetGraphicFormatSettings(form, form.State().EditObject);
        edit([&] { form.Ctl<ComboBox>("cboStyle").SetText("Thick"); });
    }
    form.Ctl<CommandButton>("cmdOK").Press();
}

class LineFormatFaultSweep : public testing::SimFixture {};

TEST_F(LineFormatFaultSweep, EveryFailingCallOfTheFormatAndTextBoxTabsIsReported)
{
    const SweepCase cases[] = {
        {"symbol", Target::Symbol},
        {"connector", Target::Connector},
        {"text box", Target::TextBox},
    };
    for (const SweepCase& sweep : cases) {
        SCOPED_TRACE(sweep.what);
        std::shared_ptr<ScriptedUiServices> ui;
        testing::FaultSweepOptions options;
        options.progId = testing::kProperties;
        options.makeHost = [&] {
            ui = std::make_shared<ScriptedUiServices>();
            SetUiServices(ui);
            const Target target = sweep.target;
            ui->QueueScript([target](Form& form) {
                EditAndConfirm(dynamic_cast<frmProperties&>(form), target);
            });
            auto host = std::make_unique<sim::SimHost>();
            host->LinkActiveDrawing();
            auto& drawing = host->Engine().ActiveSimDrawing();
            std::shared_ptr<sim::SimDrawingObject> object;
            if (sweep.target == Target::Symbol)
                object = testing::AddSymbol(*host);
            else if (sweep.target == Target::Connector)
                object = testing::AddConnector(*host);
            else
                object = drawing.Add<sim::SimTextBox>(Point2{0.1, 0.1}, QStringLiteral("Note"));
            drawing.Selection().Select({object});
            host->AddProxy(Ref<DrawingObject>(object), {.itemTag = "T-1"});
            return host;
        };
        options.showedFallback = [&](const testing::FaultRun&) { return !ui->Messages().empty(); };
        options.ignoredMembers = {QStringLiteral("ICTObject.EditMode"),
                                  QStringLiteral("HostApplication.Interactive")};
        const auto result = testing::SweepFaults(options);
        EXPECT_GT(result.callsWithoutFault, 20);
        for (const auto& failure : result.failures)
            ADD_FAILURE() << failure;
    }
    SetUiServices(nullptr);
}

} // namespace
} // namespace ct380
