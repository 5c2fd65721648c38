// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "sim/engine/sim_rectangle.h"

#include "sim/engine/json_state.h"
#include "sim/engine/value_checks.h"
#include "sim/fault_injection.h"
#include <CT380DUDeveviduze/host/object_types.h>

namespace ct380::sim {

// Describes a rectangle by centre, width, height and angle, and works out corners and extent from
// these on request, so there is no stored geometry to keep in step. Each host setter checks its
// argument, calls BeginWrite and then assigns; in that order a refused value changes nothing. The
// constructor, ReadState and SetAngle all pass the angle through NormalizeAngle, so angle_ is in
// normalized form whichever way it came in.
SimRectangle::SimRectangle(geometry::Point2 centre, double width, double height, double angle)
    : centre_(centre), width_(width), height_(height), angle_(geometry::NormalizeAngle(angle))
{}

std::int32_t SimRectangle::TypeCode() const noexcept
{
    return ObjectTypeRectangle;
}

geometry::Box SimRectangle::Extent() const
{
    geometry::Box box;
    // Uses the rotated corners, so the extent follows the angle: a rectangle 4 wide and 2 high,
    // given a quarter turn, has an extent 2 wide and 4 high.
    for (const auto& corner : Corners())
        box.Add(corner);
    return box;
}

void SimRectangle::Translate(geometry::Point2 delta)
{
    centre_ = centre_ + delta;
}

void SimRectangle::WriteState(nlohmann::json& state) const
{
    SimLinearObject::WriteState(state);
    state["centre"] = json_state::Point(centre_);
    state["width"] = width_;
    state["height"] = height_;
    state["angle"] = angle_;
}

void SimRectangle::ReadState(const nlohmann::json& state)
{
    SimLinearObject::ReadState(state);
    centre_ = json_state::ReadPoint(state, "centre");
    // Stored sizes meet the same check as in SetWidth and SetHeight, so a zero or negative one is
    // refused here too.
    width_ = json_state::Number(state, "width", value_checks::Positive, "a width");
    height_ = json_state::Number(state, "height", value_checks::Positive, "a height");
    angle_ = geometry::NormalizeAngle(json_state::Number(state, "angle"));
}

std::array<geometry::Point2, 4> SimRectangle::Corners() const
{
    const double w = width_ / 2.0;
    const double h = height_ / 2.0;
    // Each offset is rotated about the origin before the centre is added; the other order would
    // swing the rectangle around the drawing's origin. Centre (10, 5), width 4, height 2 and angle
    // 0 give (8, 4), (12, 4), (12, 6), (8, 6).
    return {centre_ + geometry::Rotate({-w, -h}, angle_),
            centre_ + geometry::Rotate({w, -h}, angle_), centre_ + geometry::Rotate({w, h}, angle_),
            centre_ + geometry::Rotate({-w, h}, angle_)};
}

void SimRectangle::GetCenterPoint(double& x, double& y) const
{
    FaultInjector::Touch("Rectangle.GetCenterPoint");
    x = centre_.x;
    y = centre_.y;
}

void SimRectangle::SetCenterPoint(double x, double y)
{
    FaultInjector::Touch("Rectangle.SetCenterPoint");
    const auto p = value_checks::FinitePoint(x, y, "a centre point");
    BeginWrite();
    centre_ = p;
}

double SimRectangle::Width() const
{
    FaultInjector::Touch("Rectangle.Width");
    return width_;
}

void SimRectangle::SetWidth(double width)
{
    FaultInjector::Touch("Rectangle.Width");
    // Called for the error it raises; zero is refused as well as negative widths.
    value_checks::Positive(width, "a width");
    BeginWrite();
    width_ = width;
}

double SimRectangle::Height() const
{
    FaultInjector::Touch("Rectangle.Height");
    return height_;
}

void SimRectangle::SetHeight(double height)
{
    FaultInjector::Touch("Rectangle.Height");
    value_checks::Positive(height, "a height");
    BeginWrite();
    height_ = height;
}

double SimRectangle::Angle() const
{
    FaultInjector::Touch("Rectangle.Angle");
    return angle_;
}

void SimRectangle::SetAngle(double angle)
{
    FaultInjector::Touch("Rectangle.Angle");
    value_checks::Finite(angle, "an angle");
    BeginWrite();
    angle_ = geometry::NormalizeAngle(angle);
}

} // namespace ct380::sim
