// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "sim/engine/arc_angles.h"
#include "sim/engine/sim_ellipse_base.h"

namespace ct380::sim {

// An arc of an ellipse. Its start and sweep angles are polar angles measured from the primary
// axis, so rotating the ellipse turns the arc with it. Writing a start or end point keeps the
// ellipse and the other end: the end moves to where the ray from the centre through the written
// point meets the ellipse, and the sweep keeps its direction. Writing the start angle moves the
// arc along the ellipse (the sweep stays); writing the sweep keeps the start.
class SimEllipticalArc final : public SimEllipseBase {
public:
    SimEllipticalArc(geometry::Point2 centre, double primary, double secondary, double rotation,
                     double startAngle, double sweepAngle);

    std::string_view KindName() const noexcept override { return "EllipticalArc"; }
    std::int32_t TypeCode() const noexcept override;
    void WriteState(nlohmann::json& state) const override;
    void ReadState(const nlohmann::json& state) override;

    void GetStartPoint(double& x, double& y) const override;
    void SetStartPoint(double x, double y) override;
    void GetEndPoint(double& x, double& y) const override;
    void SetEndPoint(double x, double y) override;
    double StartAngle() const override;
    void SetStartAngle(double angle) override;
    double SweepAngle() const override;
    void SetSweepAngle(double sweep) override;

    double Start() const noexcept { return angles_.Start(); }
    double Sweep() const noexcept { return angles_.Sweep(); }
    geometry::Point2 StartPoint() const { return PointAt(angles_.Start()); }
    geometry::Point2 EndPoint() const { return PointAt(angles_.End()); }

protected:
    double FirstAngle() const noexcept override { return angles_.Start(); }
    double DrawnSweep() const noexcept override { return angles_.Sweep(); }

private:
    // The polar angle of (x, y) about the centre; what names the point in the error that
    // refuses it.
    double DirectionOf(double x, double y, const char* what) const;
    // Angles the checks have passed.
    void WriteAngles(const ArcAngles& angles);

    ArcAngles angles_;
};

} // namespace ct380::sim
