// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "properties/layout_tables.h"

#include "kit/colour_tool.h"
#include "kit/combo_box.h"
#include "kit/image_combo.h"
#include "kit/label.h"
#include "kit/picture_box.h"
#include "properties/properties_pages.h"

namespace ct380 {
namespace {

using K = ControlKind;
using namespace layout_flag;

// Describes the line format page, a label and a field to each row, and hands one table to both the
// row listing and the page build. The page starts hidden, disabled and at Left 10000, the state
// HideAllFrames leaves, until ShowFrame brings it to the page place. Rows step by 405 twips (225,
// 630, 1035, 1440), with each label 45 below its field's top.
constexpr LayoutRow kRows[] = {
    // The line format of the edited object.
    {K::PictureBox, "picFormat", "", {10000, 480, 4275, 3075}, "", -1, Hidden | Disabled},
    {K::Label,
     "lblStyle",
     QT_TRANSLATE_NOOP("Layout", "Style:"),
     {120, 270, 780, 255},
     "picFormat"},
    {K::ComboBox, "cboStyle", "", {900, 225, 3255, 315}, "picFormat"},
    {K::Label,
     "lblColor",
     QT_TRANSLATE_NOOP("Layout", "Colour:"),
     {120, 675, 780, 255},
     "picFormat"},
    {K::ColourTool, "hvrColor", "", {900, 630, 1215, 315}, "picFormat"},
    {K::Label,
     "lblFormatWidth",
     QT_TRANSLATE_NOOP("Layout", "Width:"),
     {120, 1080, 780, 255},
     "picFormat"},
    {K::ComboBox, "cboFormatWidth", "", {900, 1035, 3255, 315}, "picFormat"},
    {K::Label,
     "lblFormatType",
     QT_TRANSLATE_NOOP("Layout", "Type:"),
     {120, 1485, 780, 255},
     "picFormat"},
    {K::ImageCombo, "icboFormatType", "", {900, 1440, 3255, 330}, "picFormat"},
};

} // namespace

std::span<const LayoutRow> FormatLayout()
{
    return kRows;
}

// kRows is a template argument here, so it must remain a constant with static storage.
FormatPage FormatPage::Build(Form& form)
{
    return BuildPage<FormatPage, kRows>(form);
}

} // namespace ct380
