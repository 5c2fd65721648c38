/*
 * Lays out the Info page of a drawing primitive: a type label and category combo at the top, and
 * below them one frame of fields for each kind of shape. The frames are children of
 * picInfoAnnotation and the fields are children of their frame, so showing or moving a frame
 * carries its fields along. All the frames share the same place, so just one should be visible at
 * a time. The rows hold positions and names alone; the values are put in by code that finds the
 * fields by these names.
 */
#include "properties/layout_tables.h"

namespace ct380 {
namespace {

using K = ControlKind;
using namespace layout_flag;

// In a frame, field n stands at 60 + 405 * (n - 1) and its label 45 lower: the third row of picArc
// has its fields at 870 and its label at 915. X fields start at 1440 and Y fields at 2775, which
// is 1440 + 1215 + a gap of 120. Most frames are 2295 high, just filling the page below 780 (780 +
// 2295 = 3075). picEllipticalArc has eight rows, the last ending at 2895 + 315 = 3210, so it is
// 3735 high and needs a page of 4515 to show whole.
constexpr LayoutRow kRows[] = {
    // The page of a drawing primitive: its kind, category and one geometry frame.
    {K::PictureBox, "picInfoAnnotation", "", {120, 480, 4275, 3075}},
    {K::Label, "lblType", "lblType", {120, 120, 4035, 255}, "picInfoAnnotation"},
    {K::Label, "lblCategory", "Ca&tegory:", {120, 465, 1260, 255}, "picInfoAnnotation"},
    {K::ComboBox, "cboCategory", "", {1440, 420, 2715, 315}, "picInfoAnnotation"},
    // Shown inside the page at Left 0, Top 780 for its kind.
    {K::PictureBox, "picPoint", "", {0, 780, 4275, 2295}, "picInfoAnnotation"},
    {K::Label, "lblPointPosition", "&Position:", {120, 105, 1260, 255}, "picPoint"},
    {K::TextBox, "txtPointX", "txtPointX", {1440, 60, 1215, 315}, "picPoint"},
    {K::TextBox, "txtPointY", "txtPointY", {2775, 60, 1215, 315}, "picPoint"},
    {K::PictureBox, "picLine", "", {0, 780, 4275, 2295}, "picInfoAnnotation"},
    {K::Label, "lblLineSP", "Start Point:", {120, 105, 1260, 255}, "picLine"},
    {K::TextBox, "txtLineSPX", "txtLineSPX", {1440, 60, 1215, 315}, "picLine"},
    {K::TextBox, "txtLineSPY", "txtLineSPY", {2775, 60, 1215, 315}, "picLine"},
    {K::Label, "lblLineEP", "End Point:", {120, 510, 1260, 255}, "picLine"},
    {K::TextBox, "txtLineEPX", "txtLineEPX", {1440, 465, 1215, 315}, "picLine"},
    {K::TextBox, "txtLineEPY", "txtLineEPY", {2775, 465, 1215, 315}, "picLine"},
    {K::Label, "lblLineAngle", "Angle:", {120, 915, 1260, 255}, "picLine"},
    {K::TextBox, "txtLineAngle", "txtLineAngle", {1440, 870, 1215, 315}, "picLine"},
    {K::Label, "lblLineLength", "Length:", {120, 1320, 1260, 255}, "picLine"},
    {K::TextBox, "txtLineLength", "txtLineLength", {1440, 1275, 1215, 315}, "picLine"},
    {K::PictureBox, "picCircle", "", {0, 780, 4275, 2295}, "picInfoAnnotation"},
    {K::Label, "lblCircleCP", "Center Point:", {120, 105, 1260, 255}, "picCircle"},
    {K::TextBox, "txtCircleCX", "txtCircleCX", {1440, 60, 1215, 315}, "picCircle"},
    {K::TextBox, "txtCircleCY", "txtCircleCY", {2775, 60, 1215, 315}, "picCircle"},
    {K::Label, "lblCircleR", "&Radius:", {120, 510, 1260, 255}, "picCircle"},
    {K::TextBox, "txtCircleR", "txtCircleR", {1440, 465, 1215, 315}, "picCircle"},
    {K::PictureBox, "picArc", "", {0, 780, 4275, 2295}, "picInfoAnnotation"},
    {K::Label, "lblArcSP", "Start Point:", {120, 105, 1260, 255}, "picArc"},
    {K::TextBox, "txtArcSPX", "txtArcSPX", {1440, 60, 1215, 315}, "picArc"},
    {K::TextBox, "txtArcSPY", "txtArcSPY", {2775, 60, 1215, 315}, "picArc"},
    {K::Label, "lblArcCP", "Center Point:", {120, 510, 1260, 255}, "picArc"},
    {K::TextBox, "txtArcCPX", "txtArcCPX", {1440, 465, 1215, 315}, "picArc"},
    {K::TextBox, "txtArcCPY", "txtArcCPY", {2775, 465, 1215, 315}, "picArc"},
    {K::Label, "lblArcEP", "End Point:", {120, 915, 1260, 255}, "picArc"},
    {K::TextBox, "txtArcEPX", "txtArcEPX", {1440, 870, 1215, 315}, "picArc"},
    {K::TextBox, "txtArcEPY", "txtArcEPY", {2775, 870, 1215, 315}, "picArc"},
    {K::Label, "lblArcStartAngle", "Start Angle:", {120, 1320, 1260, 255}, "picArc"},
    {K::TextBox, "txtArcStartAngle", "txtArcStartAngle", {1440, 1275, 1215, 315}, "picArc"},
    {K::Label, "lblArcSweepAngle", "Sweep Angle:", {120, 1725, 1260, 255}, "picArc"},
    {K::TextBox, "txtArcSweepAngle", "txtArcSweepAngle", {1440, 1680, 1215, 315}, "picArc"},
    {K::PictureBox, "picEllipse", "", {0, 780, 4275, 2295}, "picInfoAnnotation"},
    {K::Label, "lblEllipseCP", "Center Point:", {120, 105, 1260, 255}, "picEllipse"},
    {K::TextBox, "txtEllipseCX", "txtEllipseCX", {1440, 60, 1215, 315}, "picEllipse"},
    {K::TextBox, "txtEllipseCY", "txtEllipseCY", {2775, 60, 1215, 315}, "picEllipse"},
    {K::Label, "lblEllipsePAxis", "Primary Axis:", {120, 510, 1260, 255}, "picEllipse"},
    {K::TextBox, "txtEllipsePAxis", "txtEllipsePAxis", {1440, 465, 1215, 315}, "picEllipse"},
    {K::Label, "lblEllipseSAxis", "Secondary Axis:", {120, 915, 1260, 255}, "picEllipse"},
    {K::TextBox, "txtEllipseSAxis", "txtEllipseSAxis", {1440, 870, 1215, 315}, "picEllipse"},
    {K::Label, "lblEllipseRA", "Rotation Angle:", {120, 1320, 1260, 255}, "picEllipse"},
    {K::TextBox, "txtEllipseRA", "txtEllipseRA", {1440, 1275, 1215, 315}, "picEllipse"},
    {K::PictureBox, "picEllipticalArc", "", {0, 780, 4275, 3735}, "picInfoAnnotation"},
    {K::Label, "lblEArcSP", "Start Point:", {120, 105, 1260, 255}, "picEllipticalArc"},
    {K::TextBox, "txtEArcSPX", "txtEArcSPX", {1440, 60, 1215, 315}, "picEllipticalArc"},
    {K::TextBox, "txtEArcSPY", "txtEArcSPY", {2775, 60, 1215, 315}, "picEllipticalArc"},
    {K::Label, "lblEArcCP", "Center Point:", {120, 510, 1260, 255}, "picEllipticalArc"},
    {K::TextBox, "txtEArcCPX", "txtEArcCPX", {1440, 465, 1215, 315}, "picEllipticalArc"},
    {K::TextBox, "txtEArcCPY", "txtEArcCPY", {2775, 465, 1215, 315}, "picEllipticalArc"},
    {K::Label, "lblEArcEP", "End Point:", {120, 915, 1260, 255}, "picEllipticalArc"},
    {K::TextBox, "txtEArcEPX", "txtEArcEPX", {1440, 870, 1215, 315}, "picEllipticalArc"},
    {K::TextBox, "txtEArcEPY", "txtEArcEPY", {2775, 870, 1215, 315}, "picEllipticalArc"},
    {K::Label, "lblEArcPAxis", "Primary Axis:", {120, 1320, 1260, 255}, "picEllipticalArc"},
    {K::TextBox, "txtEArcPAxis", "txtEArcPAxis", {1440, 1275, 1215, 315}, "picEllipticalArc"},
    {K::Label, "lblEArcSAxis", "Secondary Axis:", {120, 1725, 1260, 255}, "picEllipticalArc"},
    {K::TextBox, "txtEArcSAxis", "txtEArcSAxis", {1440, 1680, 1215, 315}, "picEllipticalArc"},
    {K::Label, "lblEArcRA", "Rotation Angle:", {120, 2130, 1260, 255}, "picEllipticalArc"},
    {K::TextBox, "txtEArcRA", "txtEArcRA", {1440, 2085, 1215, 315}, "picEllipticalArc"},
    {K::Label, "lblEArcStartAngle", "Start Angle:", {120, 2535, 1260, 255}, "picEllipticalArc"},
    {K::TextBox,
     "txtEArcStartAngle",
     "txtEArcStartAngle",
     {1440, 2490, 1215, 315},
     "picEllipticalArc"},
    {K::Label, "lblEArcSweepAngle", "Sweep Angle:", {120, 2940, 1260, 255}, "picEllipticalArc"},
    {K::TextBox,
     "txtEArcSweepAngle",
     "txtEArcSweepAngle",
     {1440, 2895, 1215, 315},
     "picEllipticalArc"},
    {K::PictureBox, "picRectangle", "", {0, 780, 4275, 2295}, "picInfoAnnotation"},
    {K::Label, "lblRectCP", "Centroid:", {120, 105, 1260, 255}, "picRectangle"},
    {K::TextBox, "txtRectCX", "txtRectCX", {1440, 60, 1215, 315}, "picRectangle"},
    {K::TextBox, "txtRectCY", "txtRectCY", {2775, 60, 1215, 315}, "picRectangle"},
    {K::Label, "lblRectH", "Height:", {120, 510, 1260, 255}, "picRectangle"},
    {K::TextBox, "txtRectH", "txtRectH", {1440, 465, 1215, 315}, "picRectangle"},
    {K::Label, "lblRectW", "Width:", {120, 915, 1260, 255}, "picRectangle"},
    {K::TextBox, "txtRectW", "txtRectW", {1440, 870, 1215, 315}, "picRectangle"},
    {K::Label, "lblRectAngle", "Angle:", {120, 1320, 1260, 255}, "picRectangle"},
    {K::TextBox, "txtRectAngle", "txtRectAngle", {1440, 1275, 1215, 315}, "picRectangle"},
};

} // namespace

// The span points at kRows, which has static storage, so it stays valid after the call and copies
// nothing; its length follows the array when a row is added. The page itself starts at the place
// ShowFrame uses (120, 480), but the inner frames do not: HideAllFrames sends them to 10000, 480,
// and ShowFrame would put them at 120, 480 inside the page, so they have to be set back to 0, 780
// by other means. A renamed field must also be renamed wherever its name is used as a key, as the
// names are matched at run time and not by the compiler.
std::span<const LayoutRow> InfoAnnotationLayout()
{
    return kRows;
}

} // namespace ct380
