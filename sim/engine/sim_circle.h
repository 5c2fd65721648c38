// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "sim/engine/sim_linear_object.h"

namespace ct380::sim {

// A circle. Writing the centre moves it; writing the radius keeps the centre.
class SimCircle final : public SimLinearObject {
public:
    SimCircle(geometry::Point2 centre, double radius);

    std::string_view KindName() const noexcept override { return "Circle"; }
    std::int32_t TypeCode() const noexcept override;
    geometry::Box Extent() const override;
    void Translate(geometry::Point2 delta) override;
    void WriteState(nlohmann::json& state) const override;
    void ReadState(const nlohmann::json& state) override;

    void GetCenterPoint(double& x, double& y) const override;
    void SetCenterPoint(double x, double y) override;
    double Radius() const override;
    // A radius that is not above zero raises error 380.
    void SetRadius(double radius) override;

    geometry::Point2 Centre() const noexcept { return centre_; }
    double CircleRadius() const noexcept { return radius_; }

private:
    geometry::Point2 centre_;
    double radius_;
};

} // namespace ct380::sim
