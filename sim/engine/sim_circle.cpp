// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "sim/engine/sim_circle.h"

#include "sim/engine/json_state.h"
#include "sim/engine/value_checks.h"
#include "sim/fault_injection.h"
#include <CT380DUDeveviduze/host/object_types.h>

namespace ct380::sim {

// Stores a circle as a centre and a radius, and derives its extent from the two. The host's
// setters report to the fault injector, check their input, begin a write and then store, in that
// order. Translate and ReadState change the fields directly, without reporting or beginning a
// write.
SimCircle::SimCircle(geometry::Point2 centre, double radius) : centre_(centre), radius_(radius) {}

std::int32_t SimCircle::TypeCode() const noexcept
{
    return ObjectTypeCircle;
}

geometry::Box SimCircle::Extent() const
{
    geometry::Box box;
    // Two opposite corners fix the box: centre (5, 5) with radius 2 gives (3, 3) and (7, 7).
    box.Add(centre_ - geometry::Point2{radius_, radius_});
    box.Add(centre_ + geometry::Point2{radius_, radius_});
    return box;
}

void SimCircle::Translate(geometry::Point2 delta)
{
    centre_ = centre_ + delta;
}

void SimCircle::WriteState(nlohmann::json& state) const
{
    SimLinearObject::WriteState(state);
    state["centre"] = json_state::Point(centre_);
    state["radius"] = radius_;
}

void SimCircle::ReadState(const nlohmann::json& state)
{
    SimLinearObject::ReadState(state);
    centre_ = json_state::ReadPoint(state, "centre");
    // Uses the same check as SetRadius, so a saved radius must also be above zero.
    radius_ = json_state::Number(state, "radius", value_checks::Positive, "a radius");
}

void SimCircle::GetCenterPoint(double& x, double& y) const
{
    FaultInjector::Touch("Circle.GetCenterPoint");
    x = centre_.x;
    y = centre_.y;
}

void SimCircle::SetCenterPoint(double x, double y)
{
    FaultInjector::Touch("Circle.SetCenterPoint");
    // Checked before BeginWrite, so a point that raises opens no write and leaves the centre
    // alone.
    const auto p = value_checks::FinitePoint(x, y, "a centre point");
    BeginWrite();
    centre_ = p;
}

double SimCircle::Radius() const
{
    FaultInjector::Touch("Circle.Radius");
    return radius_;
}

void SimCircle::SetRadius(double radius)
{
    FaultInjector::Touch("Circle.Radius");
    value_checks::Positive(radius, "a radius");
    BeginWrite();
    radius_ = radius;
}

} // namespace ct380::sim
