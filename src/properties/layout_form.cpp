// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "properties/layout_tables.h"

#include "kit/image_list.h"
#include "kit/picture_box.h"
#include "kit/tab_strip.h"
#include "kit/text_box.h"
#include "properties/properties_pages.h"

namespace ct380 {
namespace {

using K = ControlKind;
using namespace layout_flag;

constexpr LayoutRow kRows[] = {
    {K::TabStrip, "tabMain", "", {60, 120, 4515, 3555}},
    // Checks the width combos' texts; never shown, its Tag stays empty.
    {K::TextBox, "txtHidden", "", {0, 0, 1215, 315}, "", -1, Hidden},
    // The font test's drawing surface; never shown.
    {K::PictureBox, "picTextTest", "", {0, 0, 300, 300}, "", -1, Hidden},
    // The line-type pictures of the two image combos.
    {K::ImageList, "imlLinearStyles", "", {0, 0, 0, 0}},
};

} // namespace

std::span<const LayoutRow> FormLayout()
{
    return kRows;
}

DialogPage DialogPage::Build(Form& form)
{
    return BuildPage<DialogPage, kRows>(form);
}

} // namespace ct380
