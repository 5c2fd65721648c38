// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "properties_fixture.h"

#include "kit/check_box.h"
#include "kit/colour_tool.h"
#include "kit/combo_box.h"
#include "kit/command_button.h"
#include "kit/image_combo.h"
#include "kit/text_box.h"
#include "properties/text_box_font.h"
#include "properties/text_box_layout.h"
#include "sim/engine/sim_text_box.h"
#include "sim/engine/sim_text_edit.h"
#include "sim/fault_injection.h"
#include <CT380DUDeveviduze/host/text_edit.h>

#include <memory>
#include <string>
#include <vector>

namespace ct380 {
namespace {

using sim::geometry::Point2;
using Calls = std::vector<std::string>;

// Checks the dialog's text box tabs: how their lists are filled, which fields the locks and check
// boxes switch, and what is written back to the text box. The fixture places one selected text box
// with a proxy, and Open fills the lists before it hands the form to the test's script. Open
// always leaves by Cancel, so tests of writing call ApplyParagraphSettings in the script, while
// the test that needs the real OK calls Start itself. The box outlives the dialog, and its state
// is compared afterwards.
constexpr std::int32_t kNoColour = static_cast<std::int32_t>(0x80000000u);
// Position picked in the colour tools to choose no colour. For the fill and the text, the box is
// then expected to hold kNoColour.
constexpr std::int16_t kNoColourIndex = 17;

// Reads the list by position from 0, so comparing the result checks order, count and repeated
// entries at once. An empty list gives an empty result.
QStringList Entries(const ComboBox& combo)
{
    QStringList entries;
    for (std::int16_t i = 0; i < combo.ListCount(); ++i)
        entries << combo.List(i);
    return entries;
}

class TextBoxTabsTest : public testing::PropertiesTest {
protected:
    TextBoxTabsTest()
    {
        box_ = drawing().Add<sim::SimTextBox>(Point2{0.1, 0.1}, QStringLiteral("Note"));
        drawing().Selection().Select({box_});
        // The proxy lets the dialog open: on a linked diagram an object that represents nothing is
        // refused.
        host().AddProxy(Ref<DrawingObject>(box_),
                        {.kind = object_kind::AnnotationItem, .itemTag = "T-1"});
    }

    // Runs the script with the dialog up on the text box and its lists filled.
    void Open(Script script)
    {
        Start(testing::kProperties, [script](frmProperties& form) {
            // Must come before the script, which picks entries by position or key and needs them
            // in place.
            PopulateTextBoxCombos(form);
            script(form);
            // Nothing is written by the dialog's own OK, so changes a test finds in the box come
            // from its script. An ASSERT that fails in the script returns only from there, and
            // Cancel is still pressed.
            form.Ctl<CommandButton>("cmdCancel").Press();
        });
    }

    // Gives lengths as the drawing writes them, so texts typed or expected in a test follow its
    // current unit.
    QString Distance(double metres) { return drawing().FormatUnit(UnitKindDistance, metres); }

    std::shared_ptr<sim::SimTextBox> box_;
};

TEST_F(TextBoxTabsTest, TheLayoutListsHoldTheirEntriesByPositionOnceEachTime)
{
    Open([](frmProperties& form) {
        // Open has already filled the lists once. The second call must replace the entries, not
        // add them again.
        PopulateTextBoxCombos(form);
        // Order matters because other tests choose by position: in cboTextFontStyle, 1 is bold, 2
        // is italic and 3 is both.
        const std::pair<const char*, QStringList> lists[] = {
            {"cboWidthLock", {"Auto", "At least", "Exactly"}},
            {"cboHeightLock", {"Auto", "At least", "Exactly"}},
            {"cboTextOrient", {"Horizontal", "Vertical"}},
            {"cboTextUnits", {"Paper", "World"}},
            {"cboTextFlow", {"Left to Right", "Right to Left"}},
            {"cboTextJustH",
             {"Text Left", "Text Center", "Text Right", "Shape Left", "Shape Center",
              "Shape Right"}},
            {"cboTextJustV",
             {"Text Baseline", "Text Top", "Text Capline", "Text Half Ascender", "Text Half Cap",
              "Text Center", "Text Bottom", "Shape Top", "Shape Center", "Shape Bottom"}},
            {"cboTextAlignH", {"Left", "Center", "Right"}},
            {"cboTextAlignV", {"Top", "Center", "Bottom", "Justify"}},
            {"cboTextFontStyle", {"regular", "bold", "italic", "bold italic"}},
        };
        for (const auto& [name, entries] : lists)
            EXPECT_EQ(Entries(form.Ctl<ComboBox>(name)), entries) << name;
    });
    EXPECT_TRUE(reports().empty());
}

// The whole list is compared, so the test depends on the fonts of the machine that runs it.
// Installing or removing a TrueType family there changes the expected result.
TEST_F(TextBoxTabsTest, TheFontListHoldsOnlyTheTrueTypeFamiliesSorted)
{
    Open([](frmProperties& form) {
        EXPECT_EQ(Entries(form.Ctl<ComboBox>("cboTextFontName")),
                  QStringList({"DejaVu Math TeX Gyre", "DejaVu Sans", "DejaVu Sans Condensed",
                               "DejaVu Sans Light", "DejaVu Sans Mono", "DejaVu Serif",
                               "DejaVu Serif Condensed", "FreeMono", "FreeSans", "FreeSerif"}));
    });
}

TEST_F(TextBoxTabsTest, TheBorderListsHoldTheTenLineTypesAndTheNineMetricWidths)
{
    // Set before the dialog opens, since the widths are turned into text while the lists are
    // filled. Distance below then formats with the same unit.
    drawing().SetDistanceUnits(64);
    Open([&](frmProperties& form) {
        auto& styles = form.Ctl<ImageCombo>("icboTextBorderStyle").ComboItems();
        ASSERT_EQ(styles.Count(), 10);
        EXPECT_EQ(styles.Item(1).Key(), "Continuous");
        // The image combo counts its items from 1, so the tenth is Item(10). The plain combo
        // further down counts from 0, and its ninth width is List(8).
        EXPECT_EQ(styles.Item(10).Key(), "End Gap");
        EXPECT_EQ(styles.Item(10).Image(), 10);
        const auto& widths = form.Ctl<ComboBox>("cboBorderWidth");
        ASSERT_EQ(widths.ListCount(), 9);
        EXPECT_EQ(widths.List(0), Distance(0.00013));
        EXPECT_EQ(widths.List(8), Distance(0.002));
    });
}

TEST_F(TextBoxTabsTest, LocksBorderAndShadowSwitchTheirFields)
{
    Open([](frmProperties& form) {
        auto& widthLock = form.Ctl<ComboBox>("cboWidthLock");
        auto& heightLock = form.Ctl<ComboBox>("cboHeightLock");
        // Goes back to 0 at the end, so that the fields are seen to be disabled again after they
        // were enabled.
        for (const std::int16_t position : {0, 1, 2, 0}) {
            widthLock.SetListIndex(position);
            heightLock.SetListIndex(position);
            EXPECT_EQ(form.Ctl<TextBox>("txtTextW").Enabled(), position != 0);
            EXPECT_EQ(form.Ctl<TextBox>("txtTextH").Enabled(), position != 0);
        }
        auto& border = form.Ctl<CheckBox>("chkTextShowBorder");
        auto& shadow = form.Ctl<CheckBox>("chkTextBorderShadow");
        // On first, then off, so both directions of the switch are seen whatever state the box
        // started in.
        for (const std::int16_t value : {1, 0}) {
            border.SetValue(value);
            EXPECT_EQ(form.Ctl<ImageCombo>("icboTextBorderStyle").Enabled(), value == 1);
            EXPECT_EQ(form.Ctl<ComboBox>("cboBorderWidth").Enabled(), value == 1);
            EXPECT_EQ(form.Ctl<ColourTool>("hvrTextBorderColor").ToolEnabled(), value == 1);
            shadow.SetValue(value);
            EXPECT_EQ(form.Ctl<TextBox>("txtTextShadowOffset").Enabled(), value == 1);
        }
        // Changing the controls alone must raise both flags. Nothing has been applied at this
        // point.
        EXPECT_TRUE(form.State().ParagraphChanged);
        EXPECT_TRUE(form.State().InfoChanged);
    });
    EXPECT_TRUE(reports().empty());
}

// One setting of the paragraph controls, with the calls it must cause on the text box and its text
// editor.
struct ParagraphCase {
    const char* what;
    bool border;
    std::int16_t borderColour; // palette index
    const char* borderStyle;
    bool shadow;
    std::int16_t fillColour;
    std::int16_t textColour;
    // Position in cboTextFontStyle, from 0 for regular to 3 for bold italic. With -1 no style is
    // chosen, and bold and italic must not be written.
    std::int16_t fontStyle;
    // The exact sequence, so an additional, missing or moved write fails the case.
    Calls writes;
};

TEST_F(TextBoxTabsTest, OKWritesBorderShadowFillAndCharactersInOrder)
{
    const Calls characters{"TextBox.Edit",      "TextEdit.SetSelect", "TextEdit.Color",
                           "TextEdit.TextSize", "TextEdit.Underline", "TextEdit.Bold",
                           "TextEdit.Italic",   "TextEdit.Font"};
    // Puts the border, shadow and fill calls in front of the shared character calls. Without a
    // font style the two calls for bold and italic are left out, so 8 character calls become 6.
    const auto with = [&](Calls head, bool styled = true) {
        Calls calls = std::move(head);
        for (const std::string& call : characters) {
            if (styled || (call != "TextEdit.Bold" && call != "TextEdit.Italic"))
                calls.push_back(call);
        }
        return calls;
    };
    // The first case writes everything: 9 box calls and 8 character calls. The second drops line
    // colour, style and width for lack of a colour, the offset for lack of a shadow, and bold and
    // italic: 5 and 6. The third only lacks the shadow offset: 8 and 8.
    const ParagraphCase cases[] = {
        {"border, shadow, bold italic", true, 3, "Dash", true, 5, 2, 3,
         with({"TextBox.Border", "TextBox.BorderType", "TextBox.BorderLineColor",
               "TextBox.BorderLineStyle", "TextBox.BorderLineWidth", "TextBox.Shadow",
               "TextBox.ShadowOffset", "TextBox.Fill", "TextBox.FillColor"})},
        {"border without colour, no shadow, no font style", true, kNoColourIndex, "Dash", false,
         kNoColourIndex, kNoColourIndex, -1,
         with({"TextBox.Border", "TextBox.BorderType", "TextBox.Shadow", "TextBox.Fill",
               "TextBox.FillColor"},
              false)},
        {"continuous border", true, 4, "Continuous", false, 2, 1, 0,
         with({"TextBox.Border", "TextBox.BorderType", "TextBox.BorderLineColor",
               "TextBox.BorderLineStyle", "TextBox.BorderLineWidth", "TextBox.Shadow",
               "TextBox.Fill", "TextBox.FillColor"})},
    };
    for (const ParagraphCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The box is shared by the rounds, so it is put back to known values first. "Dot" and
        // 0.001 are chosen by no case, which makes a property that was left alone easy to tell
        // from one that was written.
        box_->SetBorder(false);
        box_->SetBorderLineStyle("Dot");
        box_->SetShadowOffset(0.001);
        std::int32_t borderColour = 0, fillColour = 0, textColour = 0;
        Open([&](frmProperties& form) {
            form.Ctl<CheckBox>("chkTextShowBorder").SetValue(c.border ? 1 : 0);
            form.Ctl<ColourTool>("hvrTextBorderColor").SetSelectedIndex(c.borderColour);
            auto& styles = form.Ctl<ImageCombo>("icboTextBorderStyle");
            styles.SetSelectedItem(&styles.ComboItems().Item(QString(c.borderStyle)));
            form.Ctl<ComboBox>("cboBorderWidth").SetListIndex(4);
            form.Ctl<CheckBox>("chkTextBorderShadow").SetValue(c.shadow ? 1 : 0);
            form.Ctl<TextBox>("txtTextShadowOffset").SetText(Distance(0.002));
            form.Ctl<ColourTool>("hvrTextFillColor").SetSelectedIndex(c.fillColour);
            form.Ctl<ColourTool>("hvrTextFontColor").SetSelectedIndex(c.textColour);
            form.Ctl<TextBox>("txtTextFontSize").SetText(Distance(0.005));
            form.Ctl<CheckBox>("chkTextFontUnderline").SetValue(1);
            form.Ctl<ComboBox>("cboTextFontStyle").SetListIndex(c.fontStyle);
            form.Ctl<ComboBox>("cboTextFontName").SetText("DejaVu Serif");
            // The colours behind the palette positions are read while the form is up, as the
            // checks after the dialog compare with them.
            borderColour = form.Ctl<ColourTool>("hvrTextBorderColor").SelectedColor();
            fillColour = form.Ctl<ColourTool>("hvrTextFillColor").SelectedColor();
            textColour = form.Ctl<ColourTool>("hvrTextFontColor").SelectedColor();
            // Created only after the controls are set, so that it records what
            // ApplyParagraphSettings calls and nothing from the preparation.
            sim::CallRecorder recorder;
            ApplyParagraphSettings(form);
            Calls writes;
            for (const std::string& call : recorder.Calls()) {
                // rfind with position 0 matches only at the start of the name. Calls on other
                // objects are left out of the comparison.
                if (call.rfind("TextBox.", 0) == 0 || call.rfind("TextEdit.", 0) == 0)
                    writes.push_back(call);
            }
            EXPECT_EQ(writes, c.writes);
        });
        EXPECT_TRUE(reports().empty());
        // A border needs a colour to be shown. The second case ticks the border but picks no
        // colour, so the box must end up without one.
        const bool shown = c.border && borderColour != -1;
        EXPECT_EQ(box_->Border(), shown);
        EXPECT_EQ(box_->BorderType(), shown ? 1 : 0);
        if (shown) {
            EXPECT_EQ(box_->BorderLineColor(), borderColour);
            // "Continuous" is the one style that the box does not hold under the key of its item.
            EXPECT_EQ(box_->BorderLineStyle(),
                      QString(c.borderStyle) == "Continuous" ? "" : c.borderStyle);
            // The width picked above at position 4 of the list, compared with a tolerance because
            // it passes through text.
            EXPECT_NEAR(box_->BorderLineWidth(), 0.0005, 1e-12);
        } else {
            EXPECT_EQ(box_->BorderLineStyle(), "Dot");
        }
        EXPECT_EQ(box_->Shadow(), c.shadow);
        // With the shadow off, the offset typed into the field is ignored and the 0.001 set before
        // the round remains.
        EXPECT_NEAR(box_->ShadowOffset(), c.shadow ? 0.002 : 0.001, 1e-12);
        EXPECT_TRUE(box_->Fill());
        // The colour tool reports -1 for no colour, and the box holds its own value for that. The
        // fill itself is still switched on.
        EXPECT_EQ(box_->FillColor(), fillColour == -1 ? kNoColour : fillColour);
        const sim::SimTextEdit& edit = box_->TextEditor();
        // The character settings must reach the whole text, which is why SetSelect comes before
        // them in the expected calls.
        EXPECT_EQ(edit.SelectionUnit(), text_select_unit::WholeText);
        EXPECT_EQ(edit.TextColor(), textColour < 0 ? kNoColour : textColour);
        EXPECT_NEAR(edit.Size(), 0.005, 1e-12);
        EXPECT_TRUE(edit.IsUnderlined());
        // Without a chosen style, bold and italic keep what an earlier round left, so they are not
        // compared.
        if (c.fontStyle >= 0) {
            EXPECT_EQ(edit.IsBold(), c.fontStyle == 1 || c.fontStyle == 3);
            EXPECT_EQ(edit.IsItalic(), c.fontStyle >= 2);
        }
        EXPECT_EQ(edit.FontName(), "DejaVu Serif");
    }
}

// A pattern known to the drawing but missing from the list must survive OK when something else is
// edited.
TEST_F(TextBoxTabsTest, ABorderPatternNoItemNamesIsKeptByAnyOtherEdit)
{
    drawing().AddDashPattern("Wavy", {0.002, 0.001});
    box_->SetBorder(true);
    box_->SetBorderLineStyle("Wavy");
    const ComboItem* shown = nullptr;
    // Uses Start directly because Open would end with Cancel, and this test needs the dialog's own
    // OK.
    Start(testing::kProperties, [&](frmProperties& form) {
        shown = form.Ctl<ImageCombo>("icboTextBorderStyle").SelectedItem();
        form.Ctl<CheckBox>("chkTextFontUnderline").SetValue(1);
        form.Ctl<CommandButton>("cmdOK").Press();
    });
    EXPECT_EQ(shown, nullptr);
    // The underline proves that OK did write to the box, so the unchanged pattern below is not
    // just the result of nothing happening.
    EXPECT_TRUE(box_->Edit()->Underline());
    EXPECT_EQ(box_->BorderLineStyle(), "Wavy");
    EXPECT_EQ(ReportedProcedures(), QStringList{});
}

// The fill is written before the character settings, so it is already in the box when the empty
// size stops the rest. What was written is not taken back.
TEST_F(TextBoxTabsTest, AnEmptySizeStopsOKAfterWhatWasWrittenAndIsReportedOnce)
{
    Open([](frmProperties& form) {
        form.Ctl<CheckBox>("chkTextShowBorder").SetValue(0);
        form.Ctl<CheckBox>("chkTextBorderShadow").SetValue(0);
        form.Ctl<ColourTool>("hvrTextFillColor").SetSelectedIndex(3);
        form.Ctl<TextBox>("txtTextFontSize").SetText(QString());
        ApplyParagraphSettings(form);
    });
    EXPECT_TRUE(box_->Fill());
    // The single entry shows that the failure was reported by ApplyParagraphSettings alone and
    // that cancelling afterwards added no second report.
    EXPECT_EQ(ReportedProcedures(), QStringList({"Properties:ApplyParagraphSettings"}));
}

} // namespace
} // namespace ct380
