// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "properties/layout_tables.h"

#include "kit/check_box.h"
#include "kit/command_button.h"
#include "kit/label.h"
#include "kit/picture_box.h"
#include "kit/text_box.h"
#include "properties/properties_pages.h"

namespace ct380 {
namespace {

using K = ControlKind;
using namespace layout_flag;

// Describes the page for the default size of document windows: height, width, a maximize box and a
// button to save them. WindowSizeLayout exposes the rows, and WindowSizePage::Build passes the
// same rows to BuildPage. Both size fields start empty and carry Disabled themselves, besides the
// flag on the page, so they need enabling apart from it.
constexpr LayoutRow kRows[] = {
    // The default size of document windows.
    {K::PictureBox, "picWindowSize", "", {10000, 480, 4275, 3075}, "", -1, Hidden | Disabled},
    {K::Label,
     "lblWindowSizeHeader",
     QT_TRANSLATE_NOOP("Layout", "Document window size"),
     {120, 120, 4035, 255},
     "picWindowSize"},
    {K::Label,
     "lblWindowHeight",
     QT_TRANSLATE_NOOP("Layout", "Height:"),
     {120, 525, 1260, 255},
     "picWindowSize"},
    {K::TextBox, "txtWindowHeight", "", {1440, 480, 1215, 315}, "picWindowSize", -1, Disabled},
    {K::Label,
     "lblWindowWidth",
     QT_TRANSLATE_NOOP("Layout", "Width:"),
     {120, 930, 1260, 255},
     "picWindowSize"},
    {K::TextBox, "txtWindowWidth", "", {1440, 885, 1215, 315}, "picWindowSize", -1, Disabled},
    {K::CheckBox,
     "chkMaximize",
     QT_TRANSLATE_NOOP("Layout", "Maximize Window"),
     {120, 1335, 2535, 315},
     "picWindowSize"},
    {K::CommandButton,
     "cmdWindowSize",
     QT_TRANSLATE_NOOP("Layout", "Save as the default window size"),
     {120, 1815, 3015, 345},
     "picWindowSize"},
};

} // namespace

std::span<const LayoutRow> WindowSizeLayout()
{
    return kRows;
}

WindowSizePage WindowSizePage::Build(Form& form)
{
    // Build works from the constant rows alone; the two sizes have to be put into the fields
    // afterwards.
    return BuildPage<WindowSizePage, kRows>(form);
}

} // namespace ct380
