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

// Describes the Information page of a represented object, and builds the page from the same table
// that the row listing returns. The page holds alternative groups that share one area: the
// creation date and the other-diagram rows both stand at Top 420, the created-by and
// other-connection rows both at 720, and fraCorvane covers 120 to 1215 over them. None of these
// groups is marked Hidden, so the ones that do not apply must be hidden before the page is shown.
// The category, position, angle and scale factor rows lie below that area and overlap none of the
// groups.
constexpr LayoutRow kRows[] = {
    // The Information page of a represented engineering object.
    {K::PictureBox, "picInfoCorvane", "", {10000, 480, 4275, 3075}, "", -1, Hidden | Disabled},
    {K::Label,
     "lblInfoCorvaneTypeCaption",
     QT_TRANSLATE_NOOP("Layout", "Type:"),
     {120, 120, 1680, 255},
     "picInfoCorvane"},
    {K::Label,
     "lblInfoCorvaneType",
     "lblInfoCorvaneType",
     {1860, 120, 2295, 255},
     "picInfoCorvane"},
    // Hold clouds.
    {K::Label,
     "lblInfoCorvaneCreationDateCaption",
     QT_TRANSLATE_NOOP("Layout", "Creation Date:"),
     {120, 420, 1680, 255},
     "picInfoCorvane"},
    {K::Label,
     "lblInfoCorvaneCreationDate",
     "lblInfoCorvaneCreationDate",
     {1860, 420, 2295, 255},
     "picInfoCorvane"},
    {K::Label,
     "lblInfoCorvaneCreatedByCaption",
     QT_TRANSLATE_NOOP("Layout", "Created By:"),
     {120, 720, 1680, 255},
     "picInfoCorvane"},
    {K::Label,
     "lblInfoCorvaneCreatedBy",
     "lblInfoCorvaneCreatedBy",
     {1860, 720, 2295, 255},
     "picInfoCorvane"},
    {K::Label,
     "lblInfoCorvaneReasonCaption",
     QT_TRANSLATE_NOOP("Layout", "Reason:"),
     {120, 1020, 1680, 255},
     "picInfoCorvane"},
    {K::Label,
     "lblInfoCorvaneReason",
     "lblInfoCorvaneReason",
     {1860, 1020, 2295, 255},
     "picInfoCorvane"},
    // Sheet connectors; the other-diagram label is a link.
    {K::Label,
     "lblInfoCorvaneOtherDiagramsCaption",
     QT_TRANSLATE_NOOP("Layout", "Other Diagram(s):"),
     {120, 420, 1680, 255},
     "picInfoCorvane"},
    {K::Label,
     "lblInfoCorvaneOtherDiagrams",
     "lblInfoCorvaneOtherDiagrams",
     {1860, 420, 2295, 255},
     "picInfoCorvane"},
    {K::Label,
     "lblInfoCorvaneOtherConnectionCaption",
     QT_TRANSLATE_NOOP("Layout", "Other Connection:"),
     {120, 720, 1680, 255},
     "picInfoCorvane"},
    {K::Label,
     "lblInfoCorvaneOtherConnection",
     "lblInfoCorvaneOtherConnection",
     {1860, 720, 2295, 255},
     "picInfoCorvane"},
    {K::Frame,
     "fraCorvane",
     QT_TRANSLATE_NOOP("Layout", "Represented Object"),
     {120, 120, 4035, 1095},
     "picInfoCorvane"},
    {K::Label,
     "lblRepObjNameCaption",
     QT_TRANSLATE_NOOP("Layout", "Name:"),
     {120, 300, 900, 255},
     "fraCorvane"},
    // The name is shown by a label; the second one takes its place for a label's object.
    {K::Label, "txtRepObjName", "txtRepObjName", {1080, 300, 2835, 255}, "fraCorvane"},
    {K::Label, "lblRepObjName", "lblRepObjName", {1080, 300, 2835, 255}, "fraCorvane", -1, Hidden},
    {K::Label,
     "lblRepObjTypeCaption",
     QT_TRANSLATE_NOOP("Layout", "Class:"),
     {120, 660, 900, 255},
     "fraCorvane"},
    {K::Label, "lblRepObjType", "lblRepObjType", {1080, 660, 2835, 255}, "fraCorvane"},
    {K::Label,
     "lblCorvaneCategory",
     QT_TRANSLATE_NOOP("Layout", "Ca&tegory:"),
     {120, 1335, 1260, 255},
     "picInfoCorvane"},
    {K::ComboBox, "cboCorvaneCategory", "", {1440, 1290, 2715, 315}, "picInfoCorvane"},
    {K::Label,
     "lblCorvaneX",
     QT_TRANSLATE_NOOP("Layout", "X"),
     {1440, 1650, 1215, 255},
     "picInfoCorvane"},
    {K::Label,
     "lblCorvaneY",
     QT_TRANSLATE_NOOP("Layout", "Y"),
     {2775, 1650, 1215, 255},
     "picInfoCorvane"},
    {K::Label,
     "lblCorvanePosition",
     QT_TRANSLATE_NOOP("Layout", "Position:"),
     {120, 1935, 1260, 255},
     "picInfoCorvane"},
    {K::TextBox, "txtCorvaneX", "txtCorvaneX", {1440, 1890, 1215, 315}, "picInfoCorvane"},
    {K::TextBox, "txtCorvaneY", "txtCorvaneY", {2775, 1890, 1215, 315}, "picInfoCorvane"},
    {K::Label,
     "lblCorvaneAngle",
     QT_TRANSLATE_NOOP("Layout", "Angle:"),
     {120, 2310, 1260, 255},
     "picInfoCorvane"},
    {K::TextBox, "txtCorvaneAngle", "txtCorvaneAngle", {1440, 2265, 1215, 315}, "picInfoCorvane"},
    {K::Label,
     "lblCorvaneScaleFactor",
     QT_TRANSLATE_NOOP("Layout", "Scale Factor:"),
     {120, 2685, 1260, 255},
     "picInfoCorvane"},
    {K::TextBox,
     "txtCorvaneScaleFactor",
     "txtCorvaneScaleFactor",
     {1440, 2640, 1215, 315},
     "picInfoCorvane"},
};

} // namespace

// A change to the upper groups must leave the category row clear: the lowest of them, the reason
// row, ends at 1020 + 255 = 1275, and cboCorvaneCategory starts at 1290. The last field ends at
// 2640 + 315 = 2955, which leaves a margin of 120 in the page height of 3075.
std::span<const LayoutRow> InfoCorvaneLayout()
{
    return kRows;
}

// Rows whose parent is fraCorvane are placed relative to that frame, not to the page: the name
// caption at Left 120 stands at 240 on the page. The frame's own row comes before them in the
// table. Despite its prefix, txtRepObjName is a Label, so a lookup of it as a TextBox through Ctl
// raises a type mismatch.
InfoCorvanePage InfoCorvanePage::Build(Form& form)
{
    return BuildPage<InfoCorvanePage, kRows>(form);
}

} // namespace ct380
