// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "properties_fault_sweep.h"
#include "properties_fixture.h"

#include "kit/check_box.h"
#include "kit/combo_box.h"
#include "kit/command_button.h"
#include "kit/image_combo.h"
#include "kit/text_box.h"
#include "properties/line_format.h"
#include "properties/text_box_layout.h"
#include "sim/engine/sim_text_box.h"
#include "support/diagram_builders.h"

namespace ct380 {
namespace {

using sim::geometry::Point2;

// Sweeps failing calls over the line format and text box tabs of the properties dialog, for a
// symbol, a connector and a text box. The target decides two things: which object the host factory
// creates and selects, and which tab EditAndConfirm fills and changes before pressing OK. The test
// joins both into one request to ExpectEveryFaultHandled. Single edits may fail without ending the
// script, whereas errors from filling a tab or from OK are left to reach the sweep.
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
        // Wraps one edit at a time, so after a refused one the next is still tried and OK is still
        // pressed.
        try {
            step();
        } catch (const ComError&) {
        }
    };
    if (target == Target::TextBox) {
        // The lists have to be filled before the edits, since SetListIndex(3) below needs at least
        // four border widths. It is not wrapped in edit, so an error from it is not hidden.
        PopulateTextBoxCombos(form);
        edit([&] { form.Ctl<CheckBox>("chkTextShowBorder").SetValue(1); });
        edit([&] { form.Ctl<CheckBox>("chkTextBorderShadow").SetValue(1); });
        edit([&] { form.Ctl<ComboBox>("cboBorderWidth").SetListIndex(3); });
        edit([&] { form.Ctl<TextBox>("txtTextShadowOffset").SetText("1 mm"); });
        edit([&] { form.Ctl<TextBox>("txtTextFontSize").SetText("3 mm"); });
        edit([&] { form.Ctl<ComboBox>("cboTextFontName").SetText("DejaVu Sans"); });
    } else {
        // Symbols and connectors share this branch; the format is loaded from the object the form
        // itself holds as its EditObject.
        SetGraphicFormatSettings(form, form.State().EditObject);
        edit([&] { form.Ctl<ComboBox>("cboStyle").SetText("Thick"); });
        // A dashed line type, which a line takes from the drawing's patterns.
        edit([&] {
            // Lookup and selection form one step: if the item is not found because the list stayed
            // empty, the selection is left as it was. The pointer refers to an item owned by the
            // combo's own list.
            auto& types = form.Ctl<ImageCombo>("icboFormatType");
            types.SetSelectedItem(&types.ComboItems().Item("Dash Dot"));
        });
    }
    form.Ctl<CommandButton>("cmdOK").Press();
}

const SweepCase kCases[] = {
    {"symbol", Target::Symbol},
    {"connector", Target::Connector},
    {"text box", Target::TextBox},
};

class LineFormatFaultSweep : public testing::SimFixture,
                             public ::testing::WithParamInterface<SweepCase> {};

TEST_P(LineFormatFaultSweep, EveryFailingCallOfTheFormatAndTextBoxTabsIsReported)
{
    // Copied by value into both lambdas, so neither depends on the parameter object.
    const Target target = GetParam().target;
    testing::ExpectEveryFaultHandled({
        .progId = testing::kProperties,
        .makeHost =
            [target] {
                auto host = std::make_unique<sim::SimHost>();
                host->LinkActiveDrawing();
                auto& drawing = host->Engine().ActiveSimDrawing();
                std::shared_ptr<sim::SimDrawingObject> object;
                if (target == Target::Symbol)
                    object = testing::AddSymbol(*host);
                else if (target == Target::Connector)
                    object = testing::AddConnector(*host);
                else
                    object = drawing.Add<sim::SimTextBox>(Point2{0.1, 0.1}, QStringLiteral("Note"));
                drawing.Selection().Select({object});
                // Registered with an item tag and no explicit kind, unlike the annotation proxies
                // of the geometry sweep.
                host->AddProxy(Ref<DrawingObject>(object), {.itemTag = "T-1"});
                return host;
            },
        .script = [target](frmProperties& form) { EditAndConfirm(form, target); },
        .moreCallsThan = 20,
    });
}

// The label becomes part of the test name, and "text box" contains a space that GoogleTest would
// refuse, hence SweepCaseName.
INSTANTIATE_TEST_SUITE_P(Targets, LineFormatFaultSweep, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return testing::SweepCaseName(info.param.what); });

} // namespace
} // namespace ct380
