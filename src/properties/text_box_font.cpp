// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "properties/text_box_font.h"

#include "kit/check_box.h"
#include "kit/colour_tool.h"
#include "kit/combo_box.h"
#include "kit/image_combo.h"
#include "kit/text_box.h"
#include "properties/field_protocol.h"
#include "properties/frm_properties.h"
#include "properties/line_format.h"
#include "resources/string_ids.h"
#include "resources/string_table.h"
#include "runtime/host_references.h"
#include "runtime/report_errors.h"
#include "shared/font_catalogue.h"
#include <CT380DUDeveviduze/host/drawing.h>
#include <CT380DUDeveviduze/host/drawing_object.h>
#include <CT380DUDeveviduze/host/object_types.h>
#include <CT380DUDeveviduze/host/ostra_application.h>
#include <CT380DUDeveviduze/host/text_edit.h>

namespace ct380 {
namespace {

// Fills the lists of the font, border and fill tab, writes the tab's choices to the edited text
// box, and enables or disables dependent fields as their check boxes change. The lists must be
// filled before the write-back, which reads the style list's position as bits and gets picked
// border widths from the values remembered while filling. Colours arrive as picker numbers, and
// the picker's -1 is translated before it reaches the text box.
constexpr std::int32_t kNoColour = static_cast<std::int32_t>(0x80000000u);
constexpr std::int16_t kChecked = 1;

// Font style positions: bold is the first bit, italic the second.
constexpr std::int16_t kBoldBit = 1;
constexpr std::int16_t kItalicBit = 2;

Ref<Drawing> ActiveDrawing()
{
    return Shared().OstraApplication->ActiveDrawing();
}

bool Checked(const CheckBox& box)
{
    return box.Value() == kChecked;
}

// Goes through the remembered values, so a width picked from the list returns the exact number it
// was added with, while typed text is parsed by the drawing.
double DistanceOf(frmProperties& form, const Control& field)
{
    return UnitValueOf(form.State(), field, UnitKindDistance);
}

} // namespace

void PopulateFontBorderFillLists(frmProperties& form)
{
    auto& fonts = form.Pages().textFontBorderFill.cboTextFontName;
    // Each list is emptied before it is filled, so a second call does not double the entries.
    fonts.Clear();
    for (const QString& face : ScreenFontNames()) {
        if (IsTrueTypeFont(face))
            fonts.AddItem(face);
    }

    auto& widths = form.Pages().textFontBorderFill.cboBorderWidth;
    widths.Clear();
    const Ref<Drawing> drawing = ActiveDrawing();
    const auto& metric = form.State().MetricLineWidths;
    // Element 0 is skipped, so list position and array index differ by one: position 0 shows
    // metric[1]. Each width is remembered under its list position, which lets the write-back
    // recover it unrounded.
    for (std::size_t i = 1; i < metric.size(); ++i)
        AddUnitEntry(form.State(), widths, metric[i]);

    auto& styles = form.Pages().textFontBorderFill.cboTextFontStyle;
    styles.Clear();
    // The order of these four entries is fixed, because ApplyParagraphSettings tests the
    // position's bits: 0 is regular, 1 bold, 2 italic, and 3 (1 + 2) both.
    styles.AddItem(LoadResString(res::FontStyleRegular));
    styles.AddItem(LoadResString(res::FontStyleBold));
    styles.AddItem(LoadResString(res::FontStyleItalic));
    styles.AddItem(LoadResString(res::FontStyleBold) + QLatin1Char(' ') +
                   LoadResString(res::FontStyleItalic));

    auto& borderStyles = form.Pages().textFontBorderFill.icboTextBorderStyle;
    borderStyles.ComboItems().Clear();
    AddLineTypeItems(borderStyles);
}

void ApplyParagraphSettings(frmProperties& form) noexcept
{
    // The settings are written one after another, so an error part-way skips all the writes that
    // follow it.
    ReportErrorsPrefixed(QStringLiteral("ApplyParagraphSettings"), [&] {
        const auto box = CastInterface<DrawingObject>(form.State().EditObject);

        const std::int32_t borderColour =
            form.Pages().textFontBorderFill.hvrTextBorderColor.SelectedColor();
        // A border needs both the tick and a colour; a ticked box with the picker at -1 takes the
        // else branch and removes the border.
        if (Checked(form.Pages().textFontBorderFill.chkTextShowBorder) && borderColour != -1) {
            box->SetBorder(true);
            box->SetBorderType(text_box_value::BorderShown);
            box->SetBorderLineColor(borderColour);
            // A pattern none of the items names shows no item; with none picked the box keeps
            // its own pattern, since an unnamed one would draw it continuous.
            if (const ComboItem* style =
                    form.Pages().textFontBorderFill.icboTextBorderStyle.SelectedItem()) {
                const QString key = style->Key();
                // The engine draws an unnamed border style as a continuous line.
                box->SetBorderLineStyle(key == QLatin1String("Continuous") ? QString() : key);
            }
            box->SetBorderLineWidth(
                DistanceOf(form, form.Pages().textFontBorderFill.cboBorderWidth));
        } else {
            box->SetBorder(false);
            box->SetBorderType(text_box_value::BorderNone);
        }

        if (Checked(form.Pages().textFontBorderFill.chkTextBorderShadow)) {
            box->SetShadow(true);
            box->SetShadowOffset(
                DistanceOf(form, form.Pages().textFontBorderFill.txtTextShadowOffset));
        } else {
            box->SetShadow(false);
        }

        // Fill is switched on in every case; having no fill colour is expressed through the colour
        // value instead, with -1 turned into kNoColour.
        box->SetFill(true);
        const std::int32_t fill = form.Pages().textFontBorderFill.hvrTextFillColor.SelectedColor();
        box->SetFillColor(fill == -1 ? kNoColour : fill);

        const Ref<TextEdit> edit = box->Edit();
        // The whole text is selected before colour, size, style and font are set through the same
        // edit object.
        edit->SetSelect(0, 1, text_select_unit::WholeText);
        const std::int32_t textColour =
            form.Pages().textFontBorderFill.hvrTextFontColor.SelectedColor();
        // Any negative colour becomes kNoColour here, whereas the fill above translates only -1.
        edit->SetColor(textColour >= 0 ? textColour : kNoColour);
        edit->SetTextSize(DistanceOf(form, form.Pages().textFontBorderFill.txtTextFontSize));
        edit->SetUnderline(Checked(form.Pages().textFontBorderFill.chkTextFontUnderline));
        const std::int16_t style = form.Pages().textFontBorderFill.cboTextFontStyle.ListIndex();
        // With no style picked the position is -1, whose bits are all set and would read as bold
        // and italic; skipping it leaves both attributes as they are.
        if (style >= 0) {
            edit->SetBold((style & kBoldBit) != 0);
            edit->SetItalic((style & kItalicBit) != 0);
        }
        const QString face = form.Pages().textFontBorderFill.cboTextFontName.Text();
        // The list holds families with a TrueType face; the text is drawn with it.
        UseTrueTypeFaces(face);
        edit->SetFont(face);
    });
}

// Reads the tick afresh on each call, so it serves the click hook and the first set-up alike. The
// colour tool has its own enabling call, unlike the two lists.
void FollowBorderCheck(frmProperties& form)
{
    const bool shown = Checked(form.Pages().textFontBorderFill.chkTextShowBorder);
    SetFieldEnabled(form.Pages().textFontBorderFill.icboTextBorderStyle, shown);
    SetFieldEnabled(form.Pages().textFontBorderFill.cboBorderWidth, shown);
    form.Pages().textFontBorderFill.hvrTextBorderColor.SetToolEnabled(shown);
}

void FollowShadowCheck(frmProperties& form)
{
    SetFieldEnabled(form.Pages().textFontBorderFill.txtTextShadowOffset,
                    Checked(form.Pages().textFontBorderFill.chkTextBorderShadow));
}

void ConnectTextBoxFontHandlers(frmProperties& form)
{
    // The hook keeps a reference to the form, so the form must outlive it. Errors are caught
    // inside the hook and reported under the handler's name.
    form.AddFieldHook(form.Pages().textFontBorderFill.chkTextShowBorder, [&form] {
        ReportErrorsPrefixed(QStringLiteral("chkTextShowBorder_Click"),
                             [&] { FollowBorderCheck(form); });
    });
    form.AddFieldHook(form.Pages().textFontBorderFill.chkTextBorderShadow, [&form] {
        ReportErrorsPrefixed(QStringLiteral("chkTextBorderShadow_Click"),
                             [&] { FollowShadowCheck(form); });
    });
}

} // namespace ct380
