// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "properties/layout_tables.h"

#include "kit/combo_box.h"
#include "kit/label.h"
#include "kit/option_button.h"
#include "kit/picture_box.h"
#include "kit/text_box.h"
#include "properties/properties_pages.h"

namespace ct380 {
namespace {

using K = ControlKind;
using namespace layout_flag;

// Describes the page where a sheet size is picked from a list or typed as width and height, as
// rows that SheetSetupLayout exposes and SheetSetupPage::Build passes to BuildPage. The two option
// buttons share one name and are told apart by index 0 or 1. Index 0 carries Selected, so the page
// starts on the standard size. The access keys T, U, W and H differ from each other, which a new
// caption has to keep.
constexpr LayoutRow kRows[] = {
    // The size of the active sheet.
    {K::PictureBox, "picSheetSetup", "", {10000, 480, 4275, 3075}, "", -1, Hidden | Disabled},
    {K::Label,
     "lblSheetSetupHeader",
     QT_TRANSLATE_NOOP("Layout", "Please select the desired sheet size settings:"),
     {120, 120, 4095, 255},
     "picSheetSetup"},
    {K::OptionButton,
     "optSheetSizeMode",
     QT_TRANSLATE_NOOP("Layout", "S&tandard:"),
     {120, 480, 1290, 315},
     "picSheetSetup",
     0,
     Selected},
    {K::ComboBoxList, "cboSheetSize", "", {1440, 480, 2715, 315}, "picSheetSetup"},
    {K::OptionButton,
     "optSheetSizeMode",
     QT_TRANSLATE_NOOP("Layout", "C&ustom:"),
     {120, 960, 1290, 315},
     "picSheetSetup",
     1},
    {K::Label,
     "lblSheetWidth",
     QT_TRANSLATE_NOOP("Layout", "&W:"),
     {1440, 1005, 300, 255},
     "picSheetSetup"},
    {K::TextBox, "txtSheetWidth", "txtSheetWidth", {1740, 960, 1035, 315}, "picSheetSetup"},
    {K::Label,
     "lblSheetHeight",
     QT_TRANSLATE_NOOP("Layout", "x   &H:"),
     {2790, 1005, 495, 255},
     "picSheetSetup"},
    {K::TextBox, "txtSheetHeight", "txtSheetHeight", {3300, 960, 855, 315}, "picSheetSetup"},
};

} // namespace

std::span<const LayoutRow> SheetSetupLayout()
{
    // A view into static data; the caller has nothing to free.
    return kRows;
}

SheetSetupPage SheetSetupPage::Build(Form& form)
{
    return BuildPage<SheetSetupPage, kRows>(form);
}

} // namespace ct380
