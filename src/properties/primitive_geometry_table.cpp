// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "properties/primitive_geometry_table.h"

#include "resources/string_ids.h"
#include <CT380DUDeveviduze/host/drawing_object.h>
#include <CT380DUDeveviduze/host/object_types.h>

#include <algorithm>

namespace ct380 {
namespace {

using State = PropertiesState;
constexpr std::int32_t D = UnitKindDistance;
constexpr std::int32_t A = UnitKindAngle;

// Readers and writers by member; a single value comes and goes in x.
void ReadPoint(const DrawingObject& o, double& x, double& y)
{
    x = o.x();
    y = o.y();
}
void WritePoint(DrawingObject& o, double x, double y)
{
    o.SetPoint(x, y);
}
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

template <double (DrawingObject::*Get)() const>
void ReadNumber(const DrawingObject& o, double& x, double&)
{
    x = (o.*Get)();
}
template <void (DrawingObject::*Set)(double)> void WriteNumber(DrawingObject& o, double x, double)
{
    (o.*Set)(x);
}

const std::vector<PrimitiveKind>& Kinds()
{
    static const std::vector<PrimitiveKind> kinds{
        {ObjectTypePoint,
         res::PointTypeCaption,
         "picPoint",
         {{"txtPointX", "txtPointY", D, &ReadPoint, &WritePoint, nullptr}}},
        {ObjectTypeLine,
         res::LineTypeCaption,
         "picLine",
         {{"txtLineSPX", "txtLineSPY", D, &ReadStart, &WriteStart, &State::StartPointChanged},
          {"txtLineEPX", "txtLineEPY", D, &ReadEnd, &WriteEnd, &State::EndPointChanged},
          {"txtLineAngle", nullptr, A, &ReadNumber<&DrawingObject::Angle>,
           &WriteNumber<&DrawingObject::SetAngle>, &State::AngleChanged},
          {"txtLineLength", nullptr, D, &ReadNumber<&DrawingObject::Length>,
           &WriteNumber<&DrawingObject::SetLength>, &State::LengthChanged}}},
        {ObjectTypeCircle,
         res::CircleTypeCaption,
         "picCircle",
         {{"txtCircleCX", "txtCircleCY", D, &ReadCenter, &WriteCenter, &State::CenterPointChanged},
          {"txtCircleR", nullptr, D, &ReadNumber<&DrawingObject::Radius>,
           &WriteNumber<&DrawingObject::SetRadius>, &State::RadiusChanged}}},
        {ObjectTypeArc,
         res::ArcTypeCaption,
         "picArc",
         {{"txtArcSPX", "txtArcSPY", D, &ReadStart, &WriteStart, &State::StartPointChanged},
          {"txtArcCPX", "txtArcCPY", D, &ReadCenter, &WriteCenter, &State::CenterPointChanged},
          {"txtArcEPX", "txtArcEPY", D, &ReadEnd, &WriteEnd, &State::EndPointChanged},
          {"txtArcStartAngle", nullptr, A, &ReadNumber<&DrawingObject::StartAngle>,
           &WriteNumber<&DrawingObject::SetStartAngle>, &State::StartAngleChanged},
          {"txtArcSweepAngle", nullptr, A, &ReadNumber<&DrawingObject::SweepAngle>,
           &WriteNumber<&DrawingObject::SetSweepAngle>, &State::SweepAngleChanged}}},
        {ObjectTypeEllipse,
         res::EllipseTypeCaption,
         "picEllipse",
         {{"txtEllipseCX", "txtEllipseCY", D, &ReadCenter, &WriteCenter,
           &State::CenterPointChanged},
          {"txtEllipsePAxis", nullptr, D, &ReadNumber<&DrawingObject::MajorRadius>,
           &WriteNumber<&DrawingObject::SetMajorRadius>, &State::PrimaryAxisChanged},
          {"txtEllipseSAxis", nullptr, D, &ReadNumber<&DrawingObject::MinorRadius>,
           &WriteNumber<&DrawingObject::SetMinorRadius>, &State::SecondaryAxisChanged},
          {"txtEllipseRA", nullptr, A, &ReadNumber<&DrawingObject::RotationAngle>,
           &WriteNumber<&DrawingObject::SetRotationAngle>, &State::AngleChanged}}},
        {ObjectTypeEllipticalArc,
         res::EllipticalArcTypeCaption,
         "picEllipticalArc",
         {{"txtEArcSPX", "txtEArcSPY", D, &ReadStart, &WriteStart, &State::StartPointChanged},
          {"txtEArcCPX", "txtEArcCPY", D, &ReadCenter, &WriteCenter, &State::CenterPointChanged},
          {"txtEArcEPX", "txtEArcEPY", D, &ReadEnd, &WriteEnd, &State::EndPointChanged},
          {"txtEArcPAxis", nullptr, D, &ReadNumber<&DrawingObject::MajorRadius>,
           &WriteNumber<&DrawingObject::SetMajorRadius>, &State::PrimaryAxisChanged},
          {"txtEArcSAxis", nullptr, D, &ReadNumber<&DrawingObject::MinorRadius>,
           &WriteNumber<&DrawingObject::SetMinorRadius>, &State::SecondaryAxisChanged},
          {"txtEArcRA", nullptr, A, &ReadNumber<&DrawingObject::RotationAngle>,
           &WriteNumber<&DrawingObject::SetRotationAngle>, &State::AngleChanged},
          {"txtEArcStartAngle", nullptr, A, &ReadNumber<&DrawingObject::StartAngle>,
           &WriteNumber<&DrawingObject::SetStartAngle>, &State::StartAngleChanged},
          {"txtEArcSweepAngle", nullptr, A, &ReadNumber<&DrawingObject::SweepAngle>,
           &WriteNumber<&DrawingObject::SetSweepAngle>, &State::SweepAngleChanged}}},
        {ObjectTypeRectangle,
         res::RectangleTypeCaption,
         "picRectangle",
         {{"txtRectCX", "txtRectCY", D, &ReadCenter, &WriteCenter, &State::CenterPointChanged},
          // Height and width are written whatever was edited.
          {"txtRectH", nullptr, D, &ReadNumber<&DrawingObject::Height>,
           &WriteNumber<&DrawingObject::SetHeight>, nullptr},
          {"txtRectW", nullptr, D, &ReadNumber<&DrawingObject::Width>,
           &WriteNumber<&DrawingObject::SetWidth>, nullptr},
          {"txtRectAngle", nullptr, A, &ReadNumber<&DrawingObject::Angle>,
           &WriteNumber<&DrawingObject::SetAngle>, &State::AngleChanged}}},
    };
    return kinds;
}

} // namespace

const PrimitiveKind* PrimitiveKindOf(std::int32_t type)
{
    const auto& kinds = Kinds();
    const auto found = std::find_if(kinds.begin(), kinds.end(), [type](const PrimitiveKind& kind) {
        return kind.type == type;
    });
    return found == kinds.end() ? nullptr : &*found;
}

} // namespace ct380
