// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "sim/engine/sim_ellipse_base.h"

#include "sim/engine/json_state.h"
#include "sim/engine/value_checks.h"
#include "sim/fault_injection.h"

namespace ct380::sim {

// Holds the geometry that the elliptical kinds share and turns it into points, an extent and saved
// state. PointAt is the one route here from the stored values to a point on the curve, and Extent
// runs it over the range given by FirstAngle and DrawnSweep. The property setters check their
// argument, then call BeginWrite, then store, so a refused value leaves the curve as it was. The
// rotation goes through NormalizeAngle wherever it is stored.
SimEllipseBase::SimEllipseBase(geometry::Point2 centre, double primary, double secondary,
                               double rotation)
    : centre_(centre), primary_(primary), secondary_(secondary),
      rotation_(geometry::NormalizeAngle(rotation))
{}

// The range comes from virtual calls, so an arc is measured over its own sweep and not over the
// ellipse it lies on.
geometry::Box SimEllipseBase::Extent() const
{
    return geometry::SampledExtent([this](double phi) { return PointAt(phi); }, FirstAngle(),
                                   DrawnSweep());
}

void SimEllipseBase::Translate(geometry::Point2 delta)
{
    centre_ = centre_ + delta;
}

void SimEllipseBase::WriteState(nlohmann::json& state) const
{
    SimLinearObject::WriteState(state);
    state["centre"] = json_state::Point(centre_);
    state["majorRadius"] = primary_;
    state["minorRadius"] = secondary_;
    state["rotationAngle"] = rotation_;
}

// Reads back the keys WriteState wrote. The semi-axes must pass the same above-zero check as in
// the setters.
void SimEllipseBase::ReadState(const nlohmann::json& state)
{
    SimLinearObject::ReadState(state);
    centre_ = json_state::ReadPoint(state, "centre");
    primary_ = json_state::Number(state, "majorRadius", value_checks::Positive, "a semi-axis");
    secondary_ = json_state::Number(state, "minorRadius", value_checks::Positive, "a semi-axis");
    rotation_ = geometry::NormalizeAngle(json_state::Number(state, "rotationAngle"));
}

void SimEllipseBase::GetCenterPoint(double& x, double& y) const
{
    FaultInjector::Touch("Ellipse.GetCenterPoint");
    x = centre_.x;
    y = centre_.y;
}

void SimEllipseBase::SetCenterPoint(double x, double y)
{
    FaultInjector::Touch("Ellipse.SetCenterPoint");
    const auto p = value_checks::FinitePoint(x, y, "a centre point");
    BeginWrite();
    centre_ = p;
}

double SimEllipseBase::MajorRadius() const
{
    FaultInjector::Touch("Ellipse.MajorRadius");
    return primary_;
}

void SimEllipseBase::SetMajorRadius(double radius)
{
    FaultInjector::Touch("Ellipse.MajorRadius");
    value_checks::Positive(radius, "a semi-axis");
    BeginWrite();
    primary_ = radius;
}

double SimEllipseBase::MinorRadius() const
{
    FaultInjector::Touch("Ellipse.MinorRadius");
    return secondary_;
}

void SimEllipseBase::SetMinorRadius(double radius)
{
    FaultInjector::Touch("Ellipse.MinorRadius");
    value_checks::Positive(radius, "a semi-axis");
    BeginWrite();
    secondary_ = radius;
}

double SimEllipseBase::RotationAngle() const
{
    FaultInjector::Touch("Ellipse.RotationAngle");
    return rotation_;
}

void SimEllipseBase::SetRotationAngle(double angle)
{
    FaultInjector::Touch("Ellipse.RotationAngle");
    // Infinity and NaN cannot be normalised, so they are refused first. The getter may read back
    // another number than the one written, since the normalised angle is stored.
    value_checks::Finite(angle, "a rotation angle");
    BeginWrite();
    rotation_ = geometry::NormalizeAngle(angle);
}

// With the centre at (0, 0), semi-axes 3 and 2 and no rotation, phi = 0 gives (3, 0) and phi =
// pi/2 gives (0, 2).
geometry::Point2 SimEllipseBase::PointAt(double phi) const
{
    return geometry::EllipsePoint(centre_, primary_, secondary_, rotation_, phi);
}

} // namespace ct380::sim
