// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "sim/engine/sim_linear_object.h"

namespace ct380::sim {

// A straight line. Writing a point moves only that point; writing the angle or the length keeps
// the start point and moves the end point. A line of length zero keeps the last angle it had.
class SimLine final : public SimLinearObject {
public:
    SimLine(geometry::Point2 start, geometry::Point2 end);

    std::string_view KindName() const noexcept override { return "Line"; }
    std::int32_t TypeCode() const noexcept override;
    geometry::Box Extent() const override;
    void Translate(geometry::Point2 delta) override;
    void WriteState(nlohmann::json& state) const override;
    void ReadState(const nlohmann::json& state) override;

    void GetStartPoint(double& x, double& y) const override;
    void SetStartPoint(double x, double y) override;
    void GetEndPoint(double& x, double& y) const override;
    void SetEndPoint(double x, double y) override;
    double Angle() const override;
    void SetAngle(double angle) override;
    double Length() const override;
    // A negative length raises error 380.
    void SetLength(double length) override;

    geometry::Point2 Start() const noexcept { return start_; }
    geometry::Point2 End() const noexcept { return end_; }
    double Direction() const noexcept { return angle_; }
    void SetEnds(geometry::Point2 start, geometry::Point2 end);

private:
    void RememberDirection();

    geometry::Point2 start_;
    geometry::Point2 end_;
    double angle_ = 0.0;
};

} // namespace ct380::sim
