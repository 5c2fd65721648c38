#include "sim/engine/sim_elliptical_arc.h"

#include "host/object_types.h"
#include "sim/engine/json_state.h"
#include "sim/engine/value_checks.h"
#include "sim/fault_injection.h"

#include <nlohmann/json.hpp>

namespace ct380::sim {

SimEllipticalArc::SimEllipticalArc(geometry::Point2 centre, double primary, double secondary,
                                   double rotation, double startAngle, double sweepAngle)
    : SimEllipseBase(centre, primary, secondary, rotation),
      start_(geometry::NormalizeAngle(startAngle)), sweep_(sweepAngle)
{}

std::int32_t SimEllipticalArc::TypeCode() const noexcept
{
    return ObjectTypeEllipticalArc;
}

void SimEllipticalArc::WriteState(nlohmann::json& state) const
{
    SimEllipseBase::WriteState(state);
    state["startAngle"] = start_;
    state["sweepAngle"] = sweep_;
}

void SimEllipticalArc::ReadState(const nlohmann::json& state)
{
    SimEllipseBase::ReadState(state);
    start_ = geometry::NormalizeAngle(json_state::Number(state, "startAngle"));
    const auto& sweep = json_state::Member(state, "sweepAngle");
    sweep_ =
        json_state::Located(sweep, [&] { return value_checks::Sweep(json_state::Number(sweep)); });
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
    const auto p = value_checks::FinitePoint(x, y, "a start point");
    value_checks::AwayFromCentre(p, Centre());
    BeginWrite();
    const double end = start_ + sweep_;
    const double start = geometry::EllipsePolarAngle(Centre(), Rotation(), p);
    sweep_ = geometry::SweepBetween(start, end, sweep_);
    start_ = start;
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
    const auto p = value_checks::FinitePoint(x, y, "an end point");
    value_checks::AwayFromCentre(p, Centre());
    BeginWrite();
    sweep_ = geometry::SweepBetween(start_, geometry::EllipsePolarAngle(Centre(), Rotation(), p),
                                    sweep_);
}

double SimEllipticalArc::StartAngle() const
{
    FaultInjector::Touch("EllipticalArc.StartAngle");
    return start_;
}

void SimEllipticalArc::SetStartAngle(double angle)
{
    FaultInjector::Touch("EllipticalArc.StartAngle");
    value_checks::Finite(angle, "a start angle");
    BeginWrite();
    start_ = geometry::NormalizeAngle(angle);
}

double SimEllipticalArc::SweepAngle() const
{
    FaultInjector::Touch("EllipticalArc.SweepAngle");
    return sweep_;
}

void SimEllipticalArc::SetSweepAngle(double sweep)
{
    FaultInjector::Touch("EllipticalArc.SweepAngle");
    value_checks::Sweep(sweep);
    BeginWrite();
    sweep_ = sweep;
}

} // namespace ct380::sim
