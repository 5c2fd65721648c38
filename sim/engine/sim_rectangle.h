// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "sim/engine/sim_linear_object.h"

#include <array>

namespace ct380::sim {

// A rectangle around its centre, its width along its angle. Writing the centre moves it;
// writing the width, height or angle keeps the centre.
class SimRectangle final : public SimLinearObject {
public:
    SimRectangle(geometry::Point2 centre, double width, double height, double angle);

    std::string_view KindName() const noexcept override { return "Rectangle"; }
    std::int32_t TypeCode() const noexcept override;
    geometry::Box Extent() const override;
    void Translate(geometry::Point2 delta) override;
    void WriteState(nlohmann::json& state) const override;
    void ReadState(const nlohmann::json& state) override;

    void GetCenterPoint(double& x, double& y) const override;
    void SetCenterPoint(double x, double y) override;
    double Width() const override;
    // A size that is not above zero raises error 380.
    void SetWidth(double width) override;
    double Height() const override;
    void SetHeight(double height) override;
    double Angle() const override;
    void SetAngle(double angle) override;

    geometry::Point2 Centre() const noexcept { return centre_; }
    double RectWidth() const noexcept { return width_; }
    double RectHeight() const noexcept { return height_; }
    double Rotation() const noexcept { return angle_; }
    // Counter-clockwise from the corner at (-width/2, -height/2) before rotation.
    std::array<geometry::Point2, 4> Corners() const;

private:
    geometry::Point2 centre_;
    double width_;
    double height_;
    double angle_;
};

} // namespace ct380::sim
