// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "properties/primitive_geometry_table.h"

#include "properties/properties_pages.h"
#include "resources/string_ids.h"
#include <CT380DUDeveviduze/host/drawing_object.h>
#include <CT380DUDeveviduze/host/object_types.h>

#include <utility>

namespace ct380 {
namespace {

using State = PropertiesState;
// Unit kind for coordinates, radii and lengths. Display and write-back both take it from the row,
// so a field is parsed in the same kind it was shown in.
constexpr std::int32_t D = UnitKindDistance;
constexpr std::int32_t A = UnitKindAngle;

// Readers and writers by member; a single value comes and goes in x.
void ReadPoint(const DrawingObject& o, double& x, double& y)
{
    // The engine hands out a point's coordinates one by one but takes them back in a single call.
    x = o.x();
    y = o.y();
}
void WritePoint(DrawingObject& o, double x, double y)
{
    o.SetPoint(x, y);
}
// This and the similar wrappers give the engine's start, end and centre calls the common signature
// that a row's read and write pointers require.
void ReadStart(const DrawingObject& o, double& x, double& y)
{
    o.GetStartPoint(x, y);
}
void WriteStart(DrawingObject& o, double x, double y)
{
    o.SetStartPoint(x, y);
}
void ReadEnd(const DrawingObject& o, double& x, double& y)
{
    o.GetEndPoint(x, y);
}
void WriteEnd(DrawingObject& o, double x, double y)
{
    o.SetEndPoint(x, y);
}
void ReadCenter(const DrawingObject& o, double& x, double& y)
{
    o.GetCenterPoint(x, y);
}
void WriteCenter(DrawingObject& o, double x, double y)
{
    o.SetCenterPoint(x, y);
}

// Turns a getter into a plain function with the readers' signature, so
// ReadNumber<&DrawingObject::Radius> can stand in a row. The second value is left untouched; the
// caller has set it to 0.
template <double (DrawingObject::*Get)() const>
void ReadNumber(const DrawingObject& o, double& x, double&)
{
    x = (o.*Get)();
}
// Counterpart for setters; the second number is accepted only to fit the signature and is dropped.
template <void (DrawingObject::*Set)(double)> void WriteNumber(DrawingObject& o, double x, double)
{
    (o.*Set)(x);
}

// Builds the whole table for the given pages. An entry holds type, caption, frame and rows; a row
// holds the x field, the y field or null, the unit kind, the reader, the writer and the change
// mark or null. A new kind needs an entry here, and its type must then pass through the display
// and write code by way of PrimitiveKindOf.
std::vector<PrimitiveKind> Kinds(const PropertiesPages& p)
{
    // Row order matters twice: it is the focus order on the page and the order of writing. For a
    // line, the end points go first, then angle and length. Marks are shared between kinds, as
    // AngleChanged is by a line's angle, an ellipse's rotation and a rectangle's angle; within one
    // kind, each mark belongs to a single row. The point's row has no mark and is therefore
    // written on each apply.
    return {
        {ObjectTypePoint,
         res::PointTypeCaption,
         &p.point.picPoint,
         {{&p.point.txtPointX, &p.point.txtPointY, D, &ReadPoint, &WritePoint, nullptr}}},
        {ObjectTypeLine,
         res::LineTypeCaption,
         &p.line.picLine,
         {{&p.line.txtLineSPX, &p.line.txtLineSPY, D, &ReadStart, &WriteStart,
           &State::StartPointChanged},
          {&p.line.txtLineEPX, &p.line.txtLineEPY, D, &ReadEnd, &WriteEnd, &State::EndPointChanged},
          {&p.line.txtLineAngle, nullptr, A, &ReadNumber<&DrawingObject::Angle>,
           &WriteNumber<&DrawingObject::SetAngle>, &State::AngleChanged},
          {&p.line.txtLineLength, nullptr, D, &ReadNumber<&DrawingObject::Length>,
           &WriteNumber<&DrawingObject::SetLength>, &State::LengthChanged}}},
        {ObjectTypeCircle,
         res::CircleTypeCaption,
         &p.circle.picCircle,
         {{&p.circle.txtCircleCX, &p.circle.txtCircleCY, D, &ReadCenter, &WriteCenter,
           &State::CenterPointChanged},
          {&p.circle.txtCircleR, nullptr, D, &ReadNumber<&DrawingObject::Radius>,
           &WriteNumber<&DrawingObject::SetRadius>, &State::RadiusChanged}}},
        {ObjectTypeArc,
         res::ArcTypeCaption,
         &p.arc.picArc,
         {{&p.arc.txtArcSPX, &p.arc.txtArcSPY, D, &ReadStart, &WriteStart,
           &State::StartPointChanged},
          {&p.arc.txtArcCPX, &p.arc.txtArcCPY, D, &ReadCenter, &WriteCenter,
           &State::CenterPointChanged},
          {&p.arc.txtArcEPX, &p.arc.txtArcEPY, D, &ReadEnd, &WriteEnd, &State::EndPointChanged},
          {&p.arc.txtArcStartAngle, nullptr, A, &ReadNumber<&DrawingObject::StartAngle>,
           &WriteNumber<&DrawingObject::SetStartAngle>, &State::StartAngleChanged},
          {&p.arc.txtArcSweepAngle, nullptr, A, &ReadNumber<&DrawingObject::SweepAngle>,
           &WriteNumber<&DrawingObject::SetSweepAngle>, &State::SweepAngleChanged}}},
        {ObjectTypeEllipse,
         res::EllipseTypeCaption,
         &p.ellipse.picEllipse,
         {{&p.ellipse.txtEllipseCX, &p.ellipse.txtEllipseCY, D, &ReadCenter, &WriteCenter,
           &State::CenterPointChanged},
          {&p.ellipse.txtEllipsePAxis, nullptr, D, &ReadNumber<&DrawingObject::MajorRadius>,
           &WriteNumber<&DrawingObject::SetMajorRadius>, &State::PrimaryAxisChanged},
          {&p.ellipse.txtEllipseSAxis, nullptr, D, &ReadNumber<&DrawingObject::MinorRadius>,
           &WriteNumber<&DrawingObject::SetMinorRadius>, &State::SecondaryAxisChanged},
          {&p.ellipse.txtEllipseRA, nullptr, A, &ReadNumber<&DrawingObject::RotationAngle>,
           &WriteNumber<&DrawingObject::SetRotationAngle>, &State::AngleChanged}}},
        {ObjectTypeEllipticalArc,
         res::EllipticalArcTypeCaption,
         &p.ellipticalArc.picEllipticalArc,
         {{&p.ellipticalArc.txtEArcSPX, &p.ellipticalArc.txtEArcSPY, D, &ReadStart, &WriteStart,
           &State::StartPointChanged},
          {&p.ellipticalArc.txtEArcCPX, &p.ellipticalArc.txtEArcCPY, D, &ReadCenter, &WriteCenter,
           &State::CenterPointChanged},
          {&p.ellipticalArc.txtEArcEPX, &p.ellipticalArc.txtEArcEPY, D, &ReadEnd, &WriteEnd,
           &State::EndPointChanged},
          {&p.ellipticalArc.txtEArcPAxis, nullptr, D, &ReadNumber<&DrawingObject::MajorRadius>,
           &WriteNumber<&DrawingObject::SetMajorRadius>, &State::PrimaryAxisChanged},
          {&p.ellipticalArc.txtEArcSAxis, nullptr, D, &ReadNumber<&DrawingObject::MinorRadius>,
           &WriteNumber<&DrawingObject::SetMinorRadius>, &State::SecondaryAxisChanged},
          {&p.ellipticalArc.txtEArcRA, nullptr, A, &ReadNumber<&DrawingObject::RotationAngle>,
           &WriteNumber<&DrawingObject::SetRotationAngle>, &State::AngleChanged},
          {&p.ellipticalArc.txtEArcStartAngle, nullptr, A, &ReadNumber<&DrawingObject::StartAngle>,
           &WriteNumber<&DrawingObject::SetStartAngle>, &State::StartAngleChanged},
          {&p.ellipticalArc.txtEArcSweepAngle, nullptr, A, &ReadNumber<&DrawingObject::SweepAngle>,
           &WriteNumber<&DrawingObject::SetSweepAngle>, &State::SweepAngleChanged}}},
        {ObjectTypeRectangle,
         res::RectangleTypeCaption,
         &p.rectangle.picRectangle,
         {{&p.rectangle.txtRectCX, &p.rectangle.txtRectCY, D, &ReadCenter, &WriteCenter,
           &State::CenterPointChanged},
          // Height and width are written whatever was edited.
          {&p.rectangle.txtRectH, nullptr, D, &ReadNumber<&DrawingObject::Height>,
           &WriteNumber<&DrawingObject::SetHeight>, nullptr},
          {&p.rectangle.txtRectW, nullptr, D, &ReadNumber<&DrawingObject::Width>,
           &WriteNumber<&DrawingObject::SetWidth>, nullptr},
          {&p.rectangle.txtRectAngle, nullptr, A, &ReadNumber<&DrawingObject::Angle>,
           &WriteNumber<&DrawingObject::SetAngle>, &State::AngleChanged}}},
    };
}

} // namespace

// Returns the entry for a type, or nothing for types outside the table, among them arrow, symbol
// and text box, which callers handle themselves. The entry points at controls inside pages, so
// pages must outlive it.
std::optional<PrimitiveKind> PrimitiveKindOf(const PropertiesPages& pages, std::int32_t type)
{
    // The table is a temporary that lives until the loop ends. That is why the match is moved out
    // as a value: a reference or pointer to it would dangle after the return.
    for (PrimitiveKind& kind : Kinds(pages)) {
        if (kind.type == type)
            return std::move(kind);
    }
    return std::nullopt;
}

} // namespace ct380
