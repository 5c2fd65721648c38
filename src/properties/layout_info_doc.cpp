// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "properties/layout_tables.h"

#include "kit/command_button.h"
#include "kit/label.h"
#include "kit/picture_box.h"
#include "kit/text_box.h"
#include "properties/properties_pages.h"

namespace ct380 {
namespace {

using K = ControlKind;
using namespace layout_flag;

// Describes the controls of the document's information page as constant data, which InfoDocLayout
// exposes as a view and InfoDocPage::Build hands to BuildPage together with the form. A row's
// rectangle is left, top, width and height within the container it names. The Change button ends
// on the same right edge as the fields above it: 3240 + 915 = 1680 + 2475 = 4155.
constexpr LayoutRow kRows[] = {
    // The Information page of the document.
    {K::PictureBox, "picInfoDoc", "", {10000, 480, 4275, 3075}, "", -1, Hidden | Disabled},
    {K::Label,
     "lblNameCaption",
     QT_TRANSLATE_NOOP("Layout", "Name:"),
     {120, 165, 1500, 255},
     "picInfoDoc"},
    {K::TextBox, "txtName", "", {1680, 120, 2475, 615}, "picInfoDoc", -1, Locked | ButtonFace},
    {K::Label,
     "lblRevisionCaption",
     QT_TRANSLATE_NOOP("Layout", "Revision Status:"),
     {120, 885, 1500, 255},
     "picInfoDoc"},
    {K::Label, "lblRevision", "lblRevision", {1680, 885, 2475, 255}, "picInfoDoc"},
    {K::Label,
     "lblDocumentCaseCaption",
     QT_TRANSLATE_NOOP("Layout", "Document Case:"),
     {120, 1290, 1500, 255},
     "picInfoDoc"},
    {K::Label, "lblDocumentCase", "lblDocumentCase", {1680, 1290, 1455, 255}, "picInfoDoc"},
    {K::CommandButton,
     "cmdDocSetCase",
     QT_TRANSLATE_NOOP("Layout", "Change"),
     {3240, 1245, 915, 345},
     "picInfoDoc"},
};

} // namespace

std::span<const LayoutRow> InfoDocLayout()
{
    // The span points into a constant with static storage, so it stays valid after the call and
    // owns nothing.
    return kRows;
}

InfoDocPage InfoDocPage::Build(Form& form)
{
    return BuildPage<InfoDocPage, kRows>(form);
}

} // namespace ct380
