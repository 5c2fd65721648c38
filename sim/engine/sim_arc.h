// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "sim/engine/arc_angles.h"
#include "sim/engine/sim_linear_object.h"

namespace ct380::sim {

// A circular arc from its start angle over its sweep (counter-clockwise when positive).
// Writing the centre moves the whole arc. Writing the start or end point keeps the centre, the
// radius and the other end: the end moves to where the ray from the centre through the written
// point meets the circle, and the sweep keeps its direction. Writing the start angle turns the
// arc about its centre (the sweep stays); writing the sweep keeps the start; writing the radius
// keeps the centre and both angles.
class SimArc final : public SimLinearObject {
public:
    SimArc(geometry::Point2 centre, double radius, double startAngle, double sweepAngle);

    std::string_view KindName() const noexcept override { return "Arc"; }
    std::int32_t TypeCode() const noexcept override;
    geometry::Box Extent() const override;
    void Translate(geometry::Point2 delta) override;
    void WriteState(nlohmann::json& state) const override;
    void ReadState(const nlohmann::json& state) override;

    void GetStartPoint(double& x, double& y) const override;
    void SetStartPoint(double x, double y) override;
    void GetCenterPoint(double& x, double& y) const override;
    void SetCenterPoint(double x, double y) override;
    void GetEndPoint(double& x, double& y) const override;
    void SetEndPoint(double x, double y) override;
    double StartAngle() const override;
    void SetStartAngle(double angle) override;
    double SweepAngle() const override;
    // Zero or more than a full turn either way raises error 380.
    void SetSweepAngle(double sweep) override;
    double Radius() const override;
    void SetRadius(double radius) override;

    geometry::Point2 Centre() const noexcept { return centre_; }
    double ArcRadius() const noexcept { return radius_; }
    double Start() const noexcept { return angles_.Start(); }
    double Sweep() const noexcept { return angles_.Sweep(); }
    geometry::Point2 StartPoint() const;
    geometry::Point2 EndPoint() const;

private:
    // Where the ray from the centre through (x, y) points; what names the point in the error
    // that refuses it.
    double DirectionOf(double x, double y, const char* what) const;
    // Angles the checks have passed.
    void WriteAngles(const ArcAngles& angles);

    geometry::Point2 centre_;
    double radius_;
    ArcAngles angles_;
};

} // namespace ct380::sim
