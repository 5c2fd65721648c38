// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "sim/engine/sim_arc.h"

#include "sim/engine/json_state.h"
#include "sim/engine/value_checks.h"
#include "sim/fault_injection.h"
#include <CT380DUDeveviduze/host/object_types.h>

namespace ct380::sim {

SimArc::SimArc(geometry::Point2 centre, double radius, double startAngle, double sweepAngle)
    : centre_(centre), radius_(radius), angles_(startAngle, sweepAngle)
{}

std::int32_t SimArc::TypeCode() const noexcept
{
    return ObjectTypeArc;
}

geometry::Box SimArc::Extent() const
{
    // The sampled points run from the start angle over the sweep, so the box follows the arc and
    // not the full circle.
    return geometry::SampledExtent(
        [this](double a) { return geometry::Polar(centre_, radius_, a); }, angles_.Start(),
        angles_.Sweep());
}

void SimArc::Translate(geometry::Point2 delta)
{
    centre_ = centre_ + delta;
}

void SimArc::WriteState(nlohmann::json& state) const
{
    SimLinearObject::WriteState(state);
    state["centre"] = json_state::Point(centre_);
    state["radius"] = radius_;
    angles_.Write(state);
}

void SimArc::ReadState(const nlohmann::json& state)
{
    SimLinearObject::ReadState(state);
    centre_ = json_state::ReadPoint(state, "centre");
    // The same check as in SetRadius, so a stored state cannot bring in a radius that the setter
    // would refuse.
    radius_ = json_state::Number(state, "radius", value_checks::Positive, "a radius");
    angles_ = ArcAngles::Read(state);
}

geometry::Point2 SimArc::StartPoint() const
{
    return geometry::Polar(centre_, radius_, angles_.Start());
}

geometry::Point2 SimArc::EndPoint() const
{
    return geometry::Polar(centre_, radius_, angles_.End());
}

double SimArc::DirectionOf(double x, double y, const char* what) const
{
    const auto p = value_checks::FinitePoint(x, y, what);
    // The centre itself has no direction, so that point has to be refused before Direction is
    // asked. The distance does not count: for centre (0, 0) and radius 5, writing (0, 20) as the
    // end point puts the end at (0, 5).
    value_checks::AwayFromCentre(p, centre_);
    return geometry::Direction(p - centre_);
}

void SimArc::WriteAngles(const ArcAngles& angles)
{
    // Callers work out the new angles in the argument, which is complete before this line runs. A
    // value refused there raises before a write has begun and leaves the arc as it was.
    BeginWrite();
    angles_ = angles;
}

void SimArc::GetStartPoint(double& x, double& y) const
{
    FaultInjector::Touch("Arc.GetStartPoint");
    const auto p = StartPoint();
    x = p.x;
    y = p.y;
}

void SimArc::SetStartPoint(double x, double y)
{
    FaultInjector::Touch("Arc.SetStartPoint");
    WriteAngles(angles_.WithStartAt(DirectionOf(x, y, "a start point")));
}

void SimArc::GetCenterPoint(double& x, double& y) const
{
    FaultInjector::Touch("Arc.GetCenterPoint");
    x = centre_.x;
    y = centre_.y;
}

void SimArc::SetCenterPoint(double x, double y)
{
    FaultInjector::Touch("Arc.SetCenterPoint");
    const auto p = value_checks::FinitePoint(x, y, "a centre point");
    // Comes after the check, so a refused point begins no write. The end points need no update, as
    // they are computed from the centre.
    BeginWrite();
    centre_ = p;
}

void SimArc::GetEndPoint(double& x, double& y) const
{
    FaultInjector::Touch("Arc.GetEndPoint");
    const auto p = EndPoint();
    x = p.x;
    y = p.y;
}

void SimArc::SetEndPoint(double x, double y)
{
    FaultInjector::Touch("Arc.SetEndPoint");
    WriteAngles(angles_.WithEndAt(DirectionOf(x, y, "an end point")));
}

double SimArc::StartAngle() const
{
    FaultInjector::Touch("Arc.StartAngle");
    return angles_.Start();
}

void SimArc::SetStartAngle(double angle)
{
    FaultInjector::Touch("Arc.StartAngle");
    WriteAngles(angles_.WithStart(angle));
}

double SimArc::SweepAngle() const
{
    FaultInjector::Touch("Arc.SweepAngle");
    return angles_.Sweep();
}

void SimArc::SetSweepAngle(double sweep)
{
    FaultInjector::Touch("Arc.SweepAngle");
    WriteAngles(angles_.WithSweep(sweep));
}

double SimArc::Radius() const
{
    FaultInjector::Touch("Arc.Radius");
    return radius_;
}

void SimArc::SetRadius(double radius)
{
    FaultInjector::Touch("Arc.Radius");
    value_checks::Positive(radius, "a radius");
    BeginWrite();
    radius_ = radius;
}

} // namespace ct380::sim
