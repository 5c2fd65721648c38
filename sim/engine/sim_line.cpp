// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "sim/engine/sim_line.h"

#include "sim/engine/json_state.h"
#include "sim/engine/value_checks.h"
#include "sim/fault_injection.h"
#include <CT380DUDeveviduze/host/object_types.h>

namespace ct380::sim {

// Keeps a line as two end points and an angle, and renews the angle from the points whenever they
// differ. The stored angle is what lets a line shrunk to nothing be stretched again:
// RememberDirection leaves it alone when the points coincide, and SetLength lays the end point out
// along it. The setters finish their checks before BeginWrite, so a refused value changes nothing.
SimLine::SimLine(geometry::Point2 start, geometry::Point2 end)
{
    SetEnds(start, end);
}

std::int32_t SimLine::TypeCode() const noexcept
{
    return ObjectTypeLine;
}

geometry::Box SimLine::Extent() const
{
    geometry::Box box;
    box.Add(start_);
    box.Add(end_);
    return box;
}

// Both points move by the same amount, so the angle still holds.
void SimLine::Translate(geometry::Point2 delta)
{
    start_ = start_ + delta;
    end_ = end_ + delta;
}

void SimLine::WriteState(nlohmann::json& state) const
{
    SimLinearObject::WriteState(state);
    state["start"] = json_state::Point(start_);
    state["end"] = json_state::Point(end_);
    state["angle"] = angle_;
}

void SimLine::ReadState(const nlohmann::json& state)
{
    SimLinearObject::ReadState(state);
    SetEnds(json_state::ReadPoint(state, "start"), json_state::ReadPoint(state, "end"));
    // SetEnds has already taken the angle from points that differ. The saved one counts only at
    // length zero, where the points cannot give it; a missing key reads as 0.
    if (start_ == end_)
        angle_ = geometry::NormalizeAngle(json_state::NumberOr(state, "angle", 0.0));
}

void SimLine::GetStartPoint(double& x, double& y) const
{
    FaultInjector::Touch("Line.GetStartPoint");
    x = start_.x;
    y = start_.y;
}

void SimLine::SetStartPoint(double x, double y)
{
    FaultInjector::Touch("Line.SetStartPoint");
    const auto p = value_checks::FinitePoint(x, y, "a start point");
    BeginWrite();
    start_ = p;
    RememberDirection();
}

void SimLine::GetEndPoint(double& x, double& y) const
{
    FaultInjector::Touch("Line.GetEndPoint");
    x = end_.x;
    y = end_.y;
}

void SimLine::SetEndPoint(double x, double y)
{
    FaultInjector::Touch("Line.SetEndPoint");
    const auto p = value_checks::FinitePoint(x, y, "an end point");
    BeginWrite();
    end_ = p;
    RememberDirection();
}

double SimLine::Angle() const
{
    FaultInjector::Touch("Line.Angle");
    return angle_;
}

void SimLine::SetAngle(double angle)
{
    FaultInjector::Touch("Line.Angle");
    value_checks::Finite(angle, "an angle");
    const double turned = geometry::NormalizeAngle(angle);
    // The present length is kept: a line from (0, 0) to (3, 0) set to pi/2 ends at (0, 3). At
    // length zero the end stays on the start and only the angle changes.
    const auto end = geometry::Polar(start_, geometry::Distance(start_, end_), turned);
    value_checks::FinitePoint(end.x, end.y, "the end point");
    BeginWrite();
    // Stored directly, because RememberDirection would ignore the new angle on a line of length
    // zero.
    angle_ = turned;
    end_ = end;
}

double SimLine::Length() const
{
    FaultInjector::Touch("Line.Length");
    return geometry::Distance(start_, end_);
}

void SimLine::SetLength(double length)
{
    FaultInjector::Touch("Line.Length");
    value_checks::NotNegative(length, "a length");
    // From (1, 1) at angle 0, a length of 4 puts the end at (5, 1). A length of 0 puts it on the
    // start, and the angle stays for the next call.
    const auto end = geometry::Polar(start_, length, angle_);
    // A finite length can still carry the end point beyond the range of a double, so the result is
    // checked as well.
    value_checks::FinitePoint(end.x, end.y, "the end point");
    BeginWrite();
    end_ = end;
}

void SimLine::SetEnds(geometry::Point2 start, geometry::Point2 end)
{
    start_ = start;
    end_ = end;
    RememberDirection();
}

// Coinciding points have no direction, so the last one is kept, or the initial 0 if there has been
// none.
void SimLine::RememberDirection()
{
    if (!(start_ == end_))
        angle_ = geometry::Direction(end_ - start_);
}

} // namespace ct380::sim
