// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "properties/layout_tables.h"

#include "kit/combo_box.h"
#include "kit/label.h"
#include "kit/picture_box.h"
#include "kit/text_box.h"
#include "properties/properties_pages.h"

namespace ct380 {
namespace {

using K = ControlKind;
using namespace layout_flag;

// Describes the Information page of a drawing primitive and the geometry pages that take turns
// inside it, and builds a page object from each table. The geometry frames name picInfoAnnotation
// as their parent, a row that stands only in the first table, so they depend on the outer page.
// They share one place below the category, which is why they all start hidden and disabled.
// Positions are relative to the parent: a frame at Top 780 and 2295 high ends at 3075, exactly the
// outer height; only the elliptical arc's frame is taller.
constexpr LayoutRow kAnnotationRows[] = {
    // The page of a drawing primitive: its kind, category and one geometry frame.
    {K::PictureBox, "picInfoAnnotation", "", {10000, 480, 4275, 3075}, "", -1, Hidden | Disabled},
    {K::Label, "lblType", "lblType", {120, 120, 4035, 255}, "picInfoAnnotation"},
    {K::Label,
     "lblCategory",
     QT_TRANSLATE_NOOP("Layout", "Ca&tegory:"),
     {120, 465, 1500, 255},
     "picInfoAnnotation"},
    {K::ComboBox, "cboCategory", "", {1680, 420, 2430, 315}, "picInfoAnnotation"},
};

// The geometry pages: one for each kind of primitive, shown inside picInfoAnnotation at Left 0,
// Top 780 for its kind.
constexpr LayoutRow kPointRows[] = {
    {K::PictureBox,
     "picPoint",
     "",
     {0, 780, 4275, 2295},
     "picInfoAnnotation",
     -1,
     Hidden | Disabled},
    {K::Label,
     "lblPointPosition",
     QT_TRANSLATE_NOOP("Layout", "&Position:"),
     {120, 105, 1500, 255},
     "picPoint"},
    {K::TextBox, "txtPointX", "txtPointX", {1680, 60, 1155, 315}, "picPoint"},
    {K::TextBox, "txtPointY", "txtPointY", {2955, 60, 1155, 315}, "picPoint"},
};

// Angle and length restate what the two points already fix, so the fields of this page are not
// independent: a line from (0, 0) to (3, 4) has the length 5. The X column ends at 1680 + 1155 =
// 2835, the Y column starts 120 further on and ends at 4110, the same right edge as cboCategory.
constexpr LayoutRow kLineRows[] = {
    {K::PictureBox,
     "picLine",
     "",
     {0, 780, 4275, 2295},
     "picInfoAnnotation",
     -1,
     Hidden | Disabled},
    {K::Label,
     "lblLineSP",
     QT_TRANSLATE_NOOP("Layout", "Start Point:"),
     {120, 105, 1500, 255},
     "picLine"},
    {K::TextBox, "txtLineSPX", "txtLineSPX", {1680, 60, 1155, 315}, "picLine"},
    {K::TextBox, "txtLineSPY", "txtLineSPY", {2955, 60, 1155, 315}, "picLine"},
    {K::Label,
     "lblLineEP",
     QT_TRANSLATE_NOOP("Layout", "End Point:"),
     {120, 510, 1500, 255},
     "picLine"},
    {K::TextBox, "txtLineEPX", "txtLineEPX", {1680, 465, 1155, 315}, "picLine"},
    {K::TextBox, "txtLineEPY", "txtLineEPY", {2955, 465, 1155, 315}, "picLine"},
    {K::Label,
     "lblLineAngle",
     QT_TRANSLATE_NOOP("Layout", "Angle:"),
     {120, 915, 1500, 255},
     "picLine"},
    {K::TextBox, "txtLineAngle", "txtLineAngle", {1680, 870, 1155, 315}, "picLine"},
    {K::Label,
     "lblLineLength",
     QT_TRANSLATE_NOOP("Layout", "Length:"),
     {120, 1320, 1500, 255},
     "picLine"},
    {K::TextBox, "txtLineLength", "txtLineLength", {1680, 1275, 1155, 315}, "picLine"},
};

// The radius is a single value, so it takes the X column and leaves the Y column empty. The centre
// fields end in CX and CY here and on the ellipse and rectangle pages, but in CPX and CPY on the
// two arc pages, which matters when a control is looked up by name.
constexpr LayoutRow kCircleRows[] = {
    {K::PictureBox,
     "picCircle",
     "",
     {0, 780, 4275, 2295},
     "picInfoAnnotation",
     -1,
     Hidden | Disabled},
    {K::Label,
     "lblCircleCP",
     QT_TRANSLATE_NOOP("Layout", "Center Point:"),
     {120, 105, 1500, 255},
     "picCircle"},
    {K::TextBox, "txtCircleCX", "txtCircleCX", {1680, 60, 1155, 315}, "picCircle"},
    {K::TextBox, "txtCircleCY", "txtCircleCY", {2955, 60, 1155, 315}, "picCircle"},
    {K::Label,
     "lblCircleR",
     QT_TRANSLATE_NOOP("Layout", "&Radius:"),
     {120, 510, 1500, 255},
     "picCircle"},
    {K::TextBox, "txtCircleR", "txtCircleR", {1680, 465, 1155, 315}, "picCircle"},
};

// This is as many rows as a frame of 2295 can hold. The fifth field starts at 60 + 4 * 405 = 1680
// and ends at 1995; a sixth would start at 2085 and end at 2400, below the frame's edge. The
// points stand in the order start, centre, end, so the centre is not first as it is for a circle.
constexpr LayoutRow kArcRows[] = {
    {K::PictureBox, "picArc", "", {0, 780, 4275, 2295}, "picInfoAnnotation", -1, Hidden | Disabled},
    {K::Label,
     "lblArcSP",
     QT_TRANSLATE_NOOP("Layout", "Start Point:"),
     {120, 105, 1500, 255},
     "picArc"},
    {K::TextBox, "txtArcSPX", "txtArcSPX", {1680, 60, 1155, 315}, "picArc"},
    {K::TextBox, "txtArcSPY", "txtArcSPY", {2955, 60, 1155, 315}, "picArc"},
    {K::Label,
     "lblArcCP",
     QT_TRANSLATE_NOOP("Layout", "Center Point:"),
     {120, 510, 1500, 255},
     "picArc"},
    {K::TextBox, "txtArcCPX", "txtArcCPX", {1680, 465, 1155, 315}, "picArc"},
    {K::TextBox, "txtArcCPY", "txtArcCPY", {2955, 465, 1155, 315}, "picArc"},
    {K::Label,
     "lblArcEP",
     QT_TRANSLATE_NOOP("Layout", "End Point:"),
     {120, 915, 1500, 255},
     "picArc"},
    {K::TextBox, "txtArcEPX", "txtArcEPX", {1680, 870, 1155, 315}, "picArc"},
    {K::TextBox, "txtArcEPY", "txtArcEPY", {2955, 870, 1155, 315}, "picArc"},
    {K::Label,
     "lblArcStartAngle",
     QT_TRANSLATE_NOOP("Layout", "Start Angle:"),
     {120, 1320, 1500, 255},
     "picArc"},
    {K::TextBox, "txtArcStartAngle", "txtArcStartAngle", {1680, 1275, 1155, 315}, "picArc"},
    {K::Label,
     "lblArcSweepAngle",
     QT_TRANSLATE_NOOP("Layout", "Sweep Angle:"),
     {120, 1725, 1500, 255},
     "picArc"},
    {K::TextBox, "txtArcSweepAngle", "txtArcSweepAngle", {1680, 1680, 1155, 315}, "picArc"},
};

// Each axis is one number, without a direction of its own; the direction comes from the rotation
// angle in the last row. Only the centre needs both columns. The frame keeps the common height of
// 2295 because its four rows end at 1275 + 315 = 1590.
constexpr LayoutRow kEllipseRows[] = {
    {K::PictureBox,
     "picEllipse",
     "",
     {0, 780, 4275, 2295},
     "picInfoAnnotation",
     -1,
     Hidden | Disabled},
    {K::Label,
     "lblEllipseCP",
     QT_TRANSLATE_NOOP("Layout", "Center Point:"),
     {120, 105, 1500, 255},
     "picEllipse"},
    {K::TextBox, "txtEllipseCX", "txtEllipseCX", {1680, 60, 1155, 315}, "picEllipse"},
    {K::TextBox, "txtEllipseCY", "txtEllipseCY", {2955, 60, 1155, 315}, "picEllipse"},
    {K::Label,
     "lblEllipsePAxis",
     QT_TRANSLATE_NOOP("Layout", "Primary Axis:"),
     {120, 510, 1500, 255},
     "picEllipse"},
    {K::TextBox, "txtEllipsePAxis", "txtEllipsePAxis", {1680, 465, 1155, 315}, "picEllipse"},
    {K::Label,
     "lblEllipseSAxis",
     QT_TRANSLATE_NOOP("Layout", "Secondary Axis:"),
     {120, 915, 1500, 255},
     "picEllipse"},
    {K::TextBox, "txtEllipseSAxis", "txtEllipseSAxis", {1680, 870, 1155, 315}, "picEllipse"},
    {K::Label,
     "lblEllipseRA",
     QT_TRANSLATE_NOOP("Layout", "Rotation Angle:"),
     {120, 1320, 1500, 255},
     "picEllipse"},
    {K::TextBox, "txtEllipseRA", "txtEllipseRA", {1680, 1275, 1155, 315}, "picEllipse"},
};

// Joins the arc's three points and two angles with the ellipse's axes and rotation, which makes
// eight rows. The last field ends at 2895 + 315 = 3210, too far down for the common 2295, hence
// the height of 3735. Inside picInfoAnnotation the frame reaches 780 + 3735 = 4515, which is 1440
// more than the height in kAnnotationRows, so the lower rows can be seen only in a taller parent.
// The field names use the short form EArc, while the frame's name is written in full.
constexpr LayoutRow kEllipticalArcRows[] = {
    {K::PictureBox,
     "picEllipticalArc",
     "",
     {0, 780, 4275, 3735},
     "picInfoAnnotation",
     -1,
     Hidden | Disabled},
    {K::Label,
     "lblEArcSP",
     QT_TRANSLATE_NOOP("Layout", "Start Point:"),
     {120, 105, 1500, 255},
     "picEllipticalArc"},
    {K::TextBox, "txtEArcSPX", "txtEArcSPX", {1680, 60, 1155, 315}, "picEllipticalArc"},
    {K::TextBox, "txtEArcSPY", "txtEArcSPY", {2955, 60, 1155, 315}, "picEllipticalArc"},
    {K::Label,
     "lblEArcCP",
     QT_TRANSLATE_NOOP("Layout", "Center Point:"),
     {120, 510, 1500, 255},
     "picEllipticalArc"},
    {K::TextBox, "txtEArcCPX", "txtEArcCPX", {1680, 465, 1155, 315}, "picEllipticalArc"},
    {K::TextBox, "txtEArcCPY", "txtEArcCPY", {2955, 465, 1155, 315}, "picEllipticalArc"},
    {K::Label,
     "lblEArcEP",
     QT_TRANSLATE_NOOP("Layout", "End Point:"),
     {120, 915, 1500, 255},
     "picEllipticalArc"},
    {K::TextBox, "txtEArcEPX", "txtEArcEPX", {1680, 870, 1155, 315}, "picEllipticalArc"},
    {K::TextBox, "txtEArcEPY", "txtEArcEPY", {2955, 870, 1155, 315}, "picEllipticalArc"},
    {K::Label,
     "lblEArcPAxis",
     QT_TRANSLATE_NOOP("Layout", "Primary Axis:"),
     {120, 1320, 1500, 255},
     "picEllipticalArc"},
    {K::TextBox, "txtEArcPAxis", "txtEArcPAxis", {1680, 1275, 1155, 315}, "picEllipticalArc"},
    {K::Label,
     "lblEArcSAxis",
     QT_TRANSLATE_NOOP("Layout", "Secondary Axis:"),
     {120, 1725, 1500, 255},
     "picEllipticalArc"},
    {K::TextBox, "txtEArcSAxis", "txtEArcSAxis", {1680, 1680, 1155, 315}, "picEllipticalArc"},
    {K::Label,
     "lblEArcRA",
     QT_TRANSLATE_NOOP("Layout", "Rotation Angle:"),
     {120, 2130, 1500, 255},
     "picEllipticalArc"},
    {K::TextBox, "txtEArcRA", "txtEArcRA", {1680, 2085, 1155, 315}, "picEllipticalArc"},
    {K::Label,
     "lblEArcStartAngle",
     QT_TRANSLATE_NOOP("Layout", "Start Angle:"),
     {120, 2535, 1500, 255},
     "picEllipticalArc"},
    {K::TextBox,
     "txtEArcStartAngle",
     "txtEArcStartAngle",
     {1680, 2490, 1155, 315},
     "picEllipticalArc"},
    {K::Label,
     "lblEArcSweepAngle",
     QT_TRANSLATE_NOOP("Layout", "Sweep Angle:"),
     {120, 2940, 1500, 255},
     "picEllipticalArc"},
    {K::TextBox,
     "txtEArcSweepAngle",
     "txtEArcSweepAngle",
     {1680, 2895, 1155, 315},
     "picEllipticalArc"},
};

// The position is that of the centroid, not of a corner. Height stands before width: the field at
// Top 465 is txtRectH and the one at 870 is txtRectW, so code that relies on the row order must
// not assume width first. Labels and fields shorten the name to Rect; only the frame is
// picRectangle.
constexpr LayoutRow kRectangleRows[] = {
    {K::PictureBox,
     "picRectangle",
     "",
     {0, 780, 4275, 2295},
     "picInfoAnnotation",
     -1,
     Hidden | Disabled},
    {K::Label,
     "lblRectCP",
     QT_TRANSLATE_NOOP("Layout", "Centroid:"),
     {120, 105, 1500, 255},
     "picRectangle"},
    {K::TextBox, "txtRectCX", "txtRectCX", {1680, 60, 1155, 315}, "picRectangle"},
    {K::TextBox, "txtRectCY", "txtRectCY", {2955, 60, 1155, 315}, "picRectangle"},
    {K::Label,
     "lblRectH",
     QT_TRANSLATE_NOOP("Layout", "Height:"),
     {120, 510, 1500, 255},
     "picRectangle"},
    {K::TextBox, "txtRectH", "txtRectH", {1680, 465, 1155, 315}, "picRectangle"},
    {K::Label,
     "lblRectW",
     QT_TRANSLATE_NOOP("Layout", "Width:"),
     {120, 915, 1500, 255},
     "picRectangle"},
    {K::TextBox, "txtRectW", "txtRectW", {1680, 870, 1155, 315}, "picRectangle"},
    {K::Label,
     "lblRectAngle",
     QT_TRANSLATE_NOOP("Layout", "Angle:"),
     {120, 1320, 1500, 255},
     "picRectangle"},
    {K::TextBox, "txtRectAngle", "txtRectAngle", {1680, 1275, 1155, 315}, "picRectangle"},
};

} // namespace

// The span takes its length from the array, so a row added to the table needs no change here. It
// views static storage and stays valid after the call.
std::span<const LayoutRow> InfoAnnotationLayout()
{
    return kAnnotationRows;
}

// The parent of picPoint is not among these rows; it is found in InfoAnnotationLayout(). The same
// holds for the other geometry tables.
std::span<const LayoutRow> InfoPointLayout()
{
    return kPointRows;
}

std::span<const LayoutRow> InfoLineLayout()
{
    return kLineRows;
}

std::span<const LayoutRow> InfoCircleLayout()
{
    return kCircleRows;
}

std::span<const LayoutRow> InfoArcLayout()
{
    return kArcRows;
}

std::span<const LayoutRow> InfoEllipseLayout()
{
    return kEllipseRows;
}

std::span<const LayoutRow> InfoEllipticalArcLayout()
{
    return kEllipticalArcRows;
}

std::span<const LayoutRow> InfoRectangleLayout()
{
    return kRectangleRows;
}

// The table is passed as a template argument, not as a run-time value, so it has to stay constexpr
// at namespace scope. The layout function above returns the same array, which keeps the two in
// step.
InfoAnnotationPage InfoAnnotationPage::Build(Form& form)
{
    return BuildPage<InfoAnnotationPage, kAnnotationRows>(form);
}

// The form has to be the one that holds picInfoAnnotation, because the row of picPoint names it as
// parent without describing it.
InfoPointPage InfoPointPage::Build(Form& form)
{
    return BuildPage<InfoPointPage, kPointRows>(form);
}

InfoLinePage InfoLinePage::Build(Form& form)
{
    return BuildPage<InfoLinePage, kLineRows>(form);
}

InfoCirclePage InfoCirclePage::Build(Form& form)
{
    return BuildPage<InfoCirclePage, kCircleRows>(form);
}

InfoArcPage InfoArcPage::Build(Form& form)
{
    return BuildPage<InfoArcPage, kArcRows>(form);
}

InfoEllipsePage InfoEllipsePage::Build(Form& form)
{
    return BuildPage<InfoEllipsePage, kEllipseRows>(form);
}

InfoEllipticalArcPage InfoEllipticalArcPage::Build(Form& form)
{
    return BuildPage<InfoEllipticalArcPage, kEllipticalArcRows>(form);
}

InfoRectanglePage InfoRectanglePage::Build(Form& form)
{
    return BuildPage<InfoRectanglePage, kRectangleRows>(form);
}

} // namespace ct380
