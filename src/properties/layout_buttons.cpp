// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "properties/layout_tables.h"

#include "kit/command_button.h"
#include "kit/picture_box.h"
#include "properties/properties_pages.h"

namespace ct380 {
namespace {

using K = ControlKind;
using namespace layout_flag;

// Describes the strip docked at the bottom of the dialog, whose buttons step right by 1080 twips
// (1455, 2535, 3615) and whose last place stays empty because Help is built hidden.
constexpr LayoutRow kRows[] = {
    {K::PictureBox, "picButtons", "", {0, 3720, 4725, 480}, "", -1, DockBottom},
    {K::CommandButton,
     "cmdOK",
     QT_TRANSLATE_NOOP("Layout", "O&K"),
     {1455, 60, 975, 345},
     "picButtons",
     -1,
     DefaultButton},
    {K::CommandButton,
     "cmdCancel",
     QT_TRANSLATE_NOOP("Layout", "&Cancel"),
     {2535, 60, 975, 345},
     "picButtons",
     -1,
     CancelButton},
    {K::CommandButton,
     "cmdHelp",
     QT_TRANSLATE_NOOP("Layout", "&Help"),
     {3615, 60, 975, 345},
     "picButtons",
     -1,
     Hidden},
};

} // namespace

// The span only views kRows, which has static storage, so it stays valid after the call.
std::span<const LayoutRow> ButtonsLayout()
{
    return kRows;
}

ButtonsPage ButtonsPage::Build(Form& form)
{
    return BuildPage<ButtonsPage, kRows>(form);
}

} // namespace ct380
