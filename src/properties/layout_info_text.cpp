// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "properties/layout_tables.h"

#include "kit/combo_box.h"
#include "kit/frame.h"
#include "kit/label.h"
#include "kit/picture_box.h"
#include "kit/text_box.h"
#include "properties/properties_pages.h"

namespace ct380 {
namespace {

using K = ControlKind;
using namespace layout_flag;

// Holds the design of the text box's information page: a column of captioned fields on the left
// and three frames on the right. InfoTextLayout exposes the rows as a view, and
// InfoTextPage::Build passes the same rows to BuildPage with the form. Coordinates count from the
// container named in the row, so the Justification and Text Alignment frames both have their first
// caption at 120, 330. Fields on the left lie 405 apart (465, 870, 1275 and on to 3300) with
// captions 45 lower, so a row inserted there moves the ones below it by 405.
constexpr LayoutRow kRows[] = {
    // The Information page of a text box: its layout.
    {K::PictureBox, "picInfoText", "", {10000, 480, 6675, 4635}, "", -1, Hidden | Disabled},
    {K::Label, "lblInfoTextType", "lblInfoTextType", {120, 120, 6435, 255}, "picInfoText"},
    {K::Label,
     "lblTextCategory",
     QT_TRANSLATE_NOOP("Layout", "Ca&tegory:"),
     {120, 510, 1500, 255},
     "picInfoText"},
    {K::ComboBox, "cboTextCategory", "", {1680, 465, 2400, 315}, "picInfoText"},
    {K::Label,
     "lblTextOrigin",
     QT_TRANSLATE_NOOP("Layout", "Origin:"),
     {120, 915, 1500, 255},
     "picInfoText"},
    {K::TextBox, "txtTextOriginX", "txtTextOriginX", {1680, 870, 1140, 315}, "picInfoText"},
    {K::TextBox, "txtTextOriginY", "txtTextOriginY", {2940, 870, 1140, 315}, "picInfoText"},
    {K::Label,
     "lblWidthLock",
     QT_TRANSLATE_NOOP("Layout", "Width:"),
     {120, 1320, 1500, 255},
     "picInfoText"},
    {K::ComboBox, "cboWidthLock", "", {1680, 1275, 1140, 315}, "picInfoText"},
    {K::TextBox, "txtTextW", "txtTextW", {2940, 1275, 1140, 315}, "picInfoText"},
    {K::Label,
     "lblHeightLock",
     QT_TRANSLATE_NOOP("Layout", "Height:"),
     {120, 1725, 1500, 255},
     "picInfoText"},
    {K::ComboBox, "cboHeightLock", "", {1680, 1680, 1140, 315}, "picInfoText"},
    {K::TextBox, "txtTextH", "txtTextH", {2940, 1680, 1140, 315}, "picInfoText"},
    {K::Label,
     "lblTextAngle",
     QT_TRANSLATE_NOOP("Layout", "Angle:"),
     {120, 2130, 1500, 255},
     "picInfoText"},
    {K::TextBox, "txtTextAngle", "txtTextAngle", {1680, 2085, 1140, 315}, "picInfoText"},
    {K::Label,
     "lblTextOrient",
     QT_TRANSLATE_NOOP("Layout", "Text Orientation:"),
     {120, 2535, 1500, 255},
     "picInfoText"},
    {K::ComboBox, "cboTextOrient", "", {1680, 2490, 2400, 315}, "picInfoText"},
    {K::Label,
     "lblTextUnits",
     QT_TRANSLATE_NOOP("Layout", "Units space:"),
     {120, 2940, 1500, 255},
     "picInfoText"},
    {K::ComboBox, "cboTextUnits", "", {1680, 2895, 2400, 315}, "picInfoText"},
    {K::Label,
     "lblTextFlow",
     QT_TRANSLATE_NOOP("Layout", "Text Flow:"),
     {120, 3345, 1500, 255},
     "picInfoText"},
    {K::ComboBox, "cboTextFlow", "", {1680, 3300, 2400, 315}, "picInfoText"},
    {K::Frame,
     "fraJustification",
     QT_TRANSLATE_NOOP("Layout", "Justification"),
     {4200, 420, 2355, 1095},
     "picInfoText"},
    {K::Label,
     "lblTextJustH",
     QT_TRANSLATE_NOOP("Layout", "Horizontal:"),
     {120, 330, 1020, 255},
     "fraJustification"},
    {K::ComboBox, "cboTextJustH", "", {1140, 285, 1155, 315}, "fraJustification"},
    {K::Label,
     "lblTextJustV",
     QT_TRANSLATE_NOOP("Layout", "Vertical:"),
     {120, 735, 1020, 255},
     "fraJustification"},
    {K::ComboBox, "cboTextJustV", "", {1140, 690, 1155, 315}, "fraJustification"},
    {K::Frame,
     "fraAlignment",
     QT_TRANSLATE_NOOP("Layout", "Text Alignment"),
     {4200, 1605, 2355, 1095},
     "picInfoText"},
    {K::Label,
     "lblTextAlignH",
     QT_TRANSLATE_NOOP("Layout", "Horizontal:"),
     {120, 330, 1020, 255},
     "fraAlignment"},
    {K::ComboBox, "cboTextAlignH", "", {1140, 285, 1155, 315}, "fraAlignment"},
    {K::Label,
     "lblTextAlignV",
     QT_TRANSLATE_NOOP("Layout", "Vertical:"),
     {120, 735, 1020, 255},
     "fraAlignment"},
    {K::ComboBox, "cboTextAlignV", "", {1140, 690, 1155, 315}, "fraAlignment"},
    {K::Frame,
     "fraMargins",
     QT_TRANSLATE_NOOP("Layout", "Margins"),
     {4200, 2790, 2355, 1725},
     "picInfoText"},
    {K::Label,
     "lblMarginTop",
     QT_TRANSLATE_NOOP("Layout", "Top:"),
     {120, 330, 1020, 255},
     "fraMargins"},
    {K::TextBox, "txtMarginTop", "txtMarginTop", {1140, 285, 1155, 315}, "fraMargins"},
    {K::Label,
     "lblMarginBottom",
     QT_TRANSLATE_NOOP("Layout", "Bottom:"),
     {120, 675, 1020, 255},
     "fraMargins"},
    {K::TextBox, "txtMarginBottom", "txtMarginBottom", {1140, 630, 1155, 315}, "fraMargins"},
    {K::Label,
     "lblMarginLeft",
     QT_TRANSLATE_NOOP("Layout", "Left:"),
     {120, 1020, 1020, 255},
     "fraMargins"},
    {K::TextBox, "txtMarginLeft", "txtMarginLeft", {1140, 975, 1155, 315}, "fraMargins"},
    {K::Label,
     "lblMarginRight",
     QT_TRANSLATE_NOOP("Layout", "Right:"),
     {120, 1365, 1020, 255},
     "fraMargins"},
    {K::TextBox, "txtMarginRight", "txtMarginRight", {1140, 1320, 1155, 315}, "fraMargins"},
};

} // namespace

// Gives the rows as plain data, without building a control. The captions in them are still the
// source texts: QT_TRANSLATE_NOOP only marks a literal for extraction under the context Layout, so
// whoever shows one has to translate it in that context. Rows whose text is the control's own name
// carry no such mark and stay out of the translation files.
std::span<const LayoutRow> InfoTextLayout()
{
    // kRows lives as long as the program, so the view does not dangle; its length is taken from
    // the array and follows when rows are added or removed.
    return kRows;
}

InfoTextPage InfoTextPage::Build(Form& form)
{
    // The array itself is the template argument, which works because it is a constexpr object with
    // static storage. The unnamed namespace keeps this kRows apart from the arrays of the same
    // name in the other layout sources. The kit headers included at the top cover the control
    // kinds its rows use.
    return BuildPage<InfoTextPage, kRows>(form);
}

} // namespace ct380
