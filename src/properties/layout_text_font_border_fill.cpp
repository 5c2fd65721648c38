// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "properties/layout_tables.h"

#include "kit/check_box.h"
#include "kit/colour_tool.h"
#include "kit/combo_box.h"
#include "kit/frame.h"
#include "kit/image_combo.h"
#include "kit/label.h"
#include "kit/picture_box.h"
#include "kit/text_box.h"
#include "properties/properties_pages.h"

namespace ct380 {
namespace {

using K = ControlKind;
using namespace layout_flag;

// Lays out the text box's font, border and fill page as three frames, one below the other, with
// the controls inside them. TextFontBorderFillLayout exposes the rows and
// TextFontBorderFillPage::Build passes them to BuildPage. The second and third frames start 90
// below the end of the one before: 60 + 1695 + 90 = 1845 and 1845 + 1695 + 90 = 3630. The Shadow
// box is 1140 wide, not 1800 like the other check boxes, because it has to end (3780 + 1140 =
// 4920) before the offset field at 4980.
constexpr LayoutRow kRows[] = {
    // The text box's font, border and fill.
    {K::PictureBox,
     "picTextFontBorderFill",
     "",
     {10000, 480, 6675, 4635},
     "",
     -1,
     Hidden | Disabled},
    {K::Frame,
     "fraTextFont",
     QT_TRANSLATE_NOOP("Layout", "Font"),
     {120, 60, 6435, 1695},
     "picTextFontBorderFill"},
    {K::Label,
     "lblTextFontName",
     QT_TRANSLATE_NOOP("Layout", "Font:"),
     {120, 330, 1020, 255},
     "fraTextFont"},
    {K::ComboBox, "cboTextFontName", "", {1200, 285, 2415, 315}, "fraTextFont", -1, Sorted},
    {K::Label,
     "lblTextFontSize",
     QT_TRANSLATE_NOOP("Layout", "Font Size:"),
     {3780, 330, 1020, 255},
     "fraTextFont"},
    {K::TextBox, "txtTextFontSize", "txtTextFontSize", {4980, 285, 1215, 315}, "fraTextFont"},
    {K::Label,
     "lblTextFontStyle",
     QT_TRANSLATE_NOOP("Layout", "Font Style:"),
     {120, 735, 1020, 255},
     "fraTextFont"},
    {K::ComboBox, "cboTextFontStyle", "", {1200, 690, 2415, 315}, "fraTextFont"},
    {K::CheckBox,
     "chkTextFontUnderline",
     QT_TRANSLATE_NOOP("Layout", "Underline"),
     {3780, 690, 1800, 315},
     "fraTextFont"},
    {K::Label,
     "lblTextFontColor",
     QT_TRANSLATE_NOOP("Layout", "Text Color:"),
     {120, 1140, 1020, 255},
     "fraTextFont"},
    {K::ColourTool, "hvrTextFontColor", "", {1200, 1095, 1215, 315}, "fraTextFont"},
    {K::Frame,
     "fraTextBorder",
     QT_TRANSLATE_NOOP("Layout", "Border"),
     {120, 1845, 6435, 1695},
     "picTextFontBorderFill"},
    {K::CheckBox,
     "chkTextShowBorder",
     QT_TRANSLATE_NOOP("Layout", "Show Border"),
     {120, 285, 1800, 315},
     "fraTextBorder"},
    {K::Label,
     "lblTextBorderStyle",
     QT_TRANSLATE_NOOP("Layout", "Style:"),
     {120, 735, 1020, 255},
     "fraTextBorder"},
    {K::ImageCombo, "icboTextBorderStyle", "", {1200, 690, 2415, 330}, "fraTextBorder"},
    {K::Label,
     "lblTextBorderColor",
     QT_TRANSLATE_NOOP("Layout", "Color:"),
     {3780, 735, 1020, 255},
     "fraTextBorder"},
    {K::ColourTool, "hvrTextBorderColor", "", {4980, 690, 1215, 315}, "fraTextBorder"},
    {K::Label,
     "lblBorderWidth",
     QT_TRANSLATE_NOOP("Layout", "Width:"),
     {120, 1140, 1020, 255},
     "fraTextBorder"},
    {K::ComboBox, "cboBorderWidth", "", {1200, 1095, 2415, 315}, "fraTextBorder"},
    {K::CheckBox,
     "chkTextBorderShadow",
     QT_TRANSLATE_NOOP("Layout", "Shadow"),
     {3780, 1095, 1140, 315},
     "fraTextBorder"},
    {K::TextBox,
     "txtTextShadowOffset",
     "txtTextShadowOffset",
     {4980, 1095, 1215, 315},
     "fraTextBorder"},
    {K::Frame,
     "fraFill",
     QT_TRANSLATE_NOOP("Layout", "Fill"),
     {120, 3630, 6435, 855},
     "picTextFontBorderFill"},
    {K::Label,
     "lblTextFillColor",
     QT_TRANSLATE_NOOP("Layout", "Color:"),
     {120, 375, 1020, 255},
     "fraFill"},
    {K::ColourTool, "hvrTextFillColor", "", {1200, 330, 1215, 315}, "fraFill"},
};

} // namespace

std::span<const LayoutRow> TextFontBorderFillLayout()
{
    // The rows come in table order, which puts a container before the controls that name it; a new
    // control goes below its frame's row. The view refers to static data and owns nothing.
    return kRows;
}

// The font name list is the one control here flagged Sorted, so its entries stand in sorted order,
// not in the order they are added. Code that fills it must not take the number of names added so
// far for a name's position.
TextFontBorderFillPage TextFontBorderFillPage::Build(Form& form)
{
    return BuildPage<TextFontBorderFillPage, kRows>(form);
}

} // namespace ct380
