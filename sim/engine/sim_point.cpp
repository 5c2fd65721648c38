// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "sim/engine/sim_point.h"

#include "sim/engine/json_state.h"
#include "sim/engine/value_checks.h"
#include "sim/fault_injection.h"
#include <CT380DUDeveviduze/host/object_types.h>

namespace ct380::sim {

// Implements a drawing object that consists of a single position. The host reads and writes it
// through calls that name themselves to the fault injector, while Translate moves it directly.
// WriteState and ReadState store the position under one shared key, next to the state of
// SimLinearObject.
SimPoint::SimPoint(geometry::Point2 position) : position_(position) {}

std::int32_t SimPoint::TypeCode() const noexcept
{
    return ObjectTypePoint;
}

geometry::Box SimPoint::Extent() const
{
    // The box covers just the one point, so it has no width or height.
    geometry::Box box;
    box.Add(position_);
    return box;
}

void SimPoint::Translate(geometry::Point2 delta)
{
    position_ = position_ + delta;
}

void SimPoint::WriteState(nlohmann::json& state) const
{
    SimLinearObject::WriteState(state);
    state["position"] = json_state::Point(position_);
}

void SimPoint::ReadState(const nlohmann::json& state)
{
    SimLinearObject::ReadState(state);
    position_ = json_state::ReadPoint(state, "position");
}

double SimPoint::x() const
{
    FaultInjector::Touch("Point.x");
    return position_.x;
}

double SimPoint::y() const
{
    FaultInjector::Touch("Point.y");
    return position_.y;
}

void SimPoint::SetPoint(double x, double y)
{
    FaultInjector::Touch("Point.SetPoint");
    // Both numbers are checked before BeginWrite, so a refused pair neither starts a write nor
    // moves the point.
    const auto p = value_checks::FinitePoint(x, y, "a point");
    BeginWrite();
    position_ = p;
}

} // namespace ct380::sim
