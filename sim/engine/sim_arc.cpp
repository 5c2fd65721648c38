#include "sim/engine/sim_arc.h"

#include "host/object_types.h"
#include "sim/engine/json_state.h"
#include "sim/engine/value_checks.h"
#include "sim/fault_injection.h"

namespace ct380::sim {

SimArc::SimArc(geometry::Point2 centre, double radius, double startAngle, double sweepAngle)
    : centre_(centre), radius_(radius), start_(geometry::NormalizeAngle(startAngle)),
      sweep_(sweepAngle)
{}

std::int32_t SimArc::TypeCode() const noexcept
{
    return ObjectTypeArc;
}

geometry::Box SimArc::Extent() const
{
    return geometry::SampledExtent(
        [this](double a) { return geometry::Polar(centre_, radius_, a); }, start_, sweep_);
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
    state["startAngle"] = start_;
    state["sweepAngle"] = sweep_;
}

void SimArc::ReadState(const nlohmann::json& state)
{
    SimLinearObject::ReadState(state);
    centre_ = json_state::ReadPoint(state, "centre");
    radius_ = json_state::Number(state, "radius", value_checks::Positive, "a radius");
    start_ = geometry::NormalizeAngle(json_state::Number(state, "startAngle"));
    const auto& sweep = json_state::Member(state, "sweepAngle");
    sweep_ =
        json_state::Located(sweep, [&] { return value_checks::Sweep(json_state::Number(sweep)); });
}

geometry::Point2 SimArc::StartPoint() const
{
    return geometry::Polar(centre_, radius_, start_);
}

geometry::Point2 SimArc::EndPoint() const
{
    return geometry::Polar(centre_, radius_, start_ + sweep_);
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
    const auto p = value_checks::FinitePoint(x, y, "a start point");
    value_checks::AwayFromCentre(p, centre_);
    BeginWrite();
    const double end = start_ + sweep_;
    const double start = geometry::Direction(p - centre_);
    sweep_ = geometry::SweepBetween(start, end, sweep_);
    start_ = start;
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
    const auto p = value_checks::FinitePoint(x, y, "an end point");
    value_checks::AwayFromCentre(p, centre_);
    BeginWrite();
    sweep_ = geometry::SweepBetween(start_, geometry::Direction(p - centre_), sweep_);
}

double SimArc::StartAngle() const
{
    FaultInjector::Touch("Arc.StartAngle");
    return start_;
}

void SimArc::SetStartAngle(double angle)
{
    FaultInjector::Touch("Arc.StartAngle");
    value_checks::Finite(angle, "a start angle");
    BeginWrite();
    start_ = geometry::NormalizeAngle(angle);
}

double SimArc::SweepAngle() const
{
    FaultInjector::Touch("Arc.SweepAngle");
    return sweep_;
}

void SimArc::SetSweepAngle(double sweep)
{
    FaultInjector::Touch("Arc.SweepAngle");
    value_checks::Sweep(sweep);
    BeginWrite();
    sweep_ = sweep;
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
