#pragma once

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

    double Start() const noexcept { return start_; }
    double Sweep() const noexcept { return sweep_; }
    geometry::Point2 StartPoint() const { return PointAt(start_); }
    geometry::Point2 EndPoint() const { return PointAt(start_ + sweep_); }

protected:
    double FirstAngle() const noexcept override { return start_; }
    double DrawnSweep() const noexcept override { return sweep_; }

private:
    double start_;
    double sweep_;
};

} // namespace ct380::sim
