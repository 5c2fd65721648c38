// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "sim/engine/sim_elliptical_arc.h"

#include "sim/engine/json_state.h"
#include "sim/engine/value_checks.h"
#include "sim/fault_injection.h"
#include <CT380DUDeveviduze/host/object_types.h>

#include <nlohmann/json.hpp>

namespace ct380::sim {

// Adds a start and a sweep to the shared ellipse, held together in one ArcAngles value. Each
// setter derives a complete new value from the old one and passes it to WriteAngles. The end
// points are not stored but computed from the angles through PointAt, so they follow a change of
// the centre, a semi-axis or the rotation. The same angles feed the base's Extent through
// FirstAngle and DrawnSweep.
SimEllipticalArc::SimEllipticalArc(geometry::Point2 centre, double primary, double secondary,
                                   double rotation, double startAngle, double sweepAngle)
    : SimEllipseBase(centre, primary, secondary, rotation), angles_(startAngle, sweepAngle)
{}

std::int32_t SimEllipticalArc::TypeCode() const noexcept
{
    return ObjectTypeEllipticalArc;
}

void SimEllipticalArc::WriteState(nlohmann::json& state) const
{
    SimEllipseBase::WriteState(state);
    angles_.Write(state);
}

void SimEllipticalArc::ReadState(const nlohmann::json& state)
{
    SimEllipseBase::ReadState(state);
    angles_ = ArcAngles::Read(state);
}

// Only the direction of the point counts, not its distance: with the centre at (0, 0), semi-axes 3
// and 2 and no rotation, (0, 10) gives pi/2, and the arc's end lands on (0, 2). A point at the
// centre has no direction, so it is refused.
double SimEllipticalArc::DirectionOf(double x, double y, const char* what) const
{
    const auto p = value_checks::FinitePoint(x, y, what);
    value_checks::AwayFromCentre(p, Centre());
    return geometry::EllipsePolarAngle(Centre(), Rotation(), p);
}

// The argument is worked out before the call, so an error raised while deriving the angles comes
// before BeginWrite and leaves the arc unchanged.
void SimEllipticalArc::WriteAngles(const ArcAngles& angles)
{
    BeginWrite();
    angles_ = angles;
}

void SimEllipticalArc::GetStartPoint(double& x, double& y) const
{
    FaultInjector::Touch("EllipticalArc.GetStartPoint");
    const auto p = StartPoint();
    x = p.x;
    y = p.y;
}

void SimEllipticalArc::SetStartPoint(double x, double y)
{
    FaultInjector::Touch("EllipticalArc.SetStartPoint");
    WriteAngles(angles_.WithStartAt(DirectionOf(x, y, "a start point")));
}

void SimEllipticalArc::GetEndPoint(double& x, double& y) const
{
    FaultInjector::Touch("EllipticalArc.GetEndPoint");
    const auto p = EndPoint();
    x = p.x;
    y = p.y;
}

void SimEllipticalArc::SetEndPoint(double x, double y)
{
    FaultInjector::Touch("EllipticalArc.SetEndPoint");
    WriteAngles(angles_.WithEndAt(DirectionOf(x, y, "an end point")));
}

double SimEllipticalArc::StartAngle() const
{
    FaultInjector::Touch("EllipticalArc.StartAngle");
    return angles_.Start();
}

void SimEllipticalArc::SetStartAngle(double angle)
{
    FaultInjector::Touch("EllipticalArc.StartAngle");
    // The angle is already relative to the primary axis, so it needs no DirectionOf as a point
    // does; checking it is left to ArcAngles.
    WriteAngles(angles_.WithStart(angle));
}

double SimEllipticalArc::SweepAngle() const
{
    FaultInjector::Touch("EllipticalArc.SweepAngle");
    return angles_.Sweep();
}

void SimEllipticalArc::SetSweepAngle(double sweep)
{
    FaultInjector::Touch("EllipticalArc.SweepAngle");
    WriteAngles(angles_.WithSweep(sweep));
}

} // namespace ct380::sim
