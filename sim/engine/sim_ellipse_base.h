// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "sim/engine/sim_linear_object.h"

namespace ct380::sim {

// What ellipses and elliptical arcs share: a centre, the primary semi-axis (MajorRadius, along
// the rotation angle) and the secondary one (MinorRadius, across it). Each semi-axis is written
// on its own, so the primary one may be the shorter. Writing the centre moves the curve; writing
// a semi-axis or the rotation keeps the centre (and an arc's angles).
class SimEllipseBase : public SimLinearObject {
public:
    geometry::Box Extent() const override;
    void Translate(geometry::Point2 delta) override;
    void WriteState(nlohmann::json& state) const override;
    void ReadState(const nlohmann::json& state) override;

    void GetCenterPoint(double& x, double& y) const override;
    void SetCenterPoint(double x, double y) override;
    double MajorRadius() const override;
    // A semi-axis that is not above zero raises error 380.
    void SetMajorRadius(double radius) override;
    double MinorRadius() const override;
    void SetMinorRadius(double radius) override;
    double RotationAngle() const override;
    void SetRotationAngle(double angle) override;

    geometry::Point2 Centre() const noexcept { return centre_; }
    double Primary() const noexcept { return primary_; }
    double Secondary() const noexcept { return secondary_; }
    double Rotation() const noexcept { return rotation_; }
    // The point of the curve at a polar angle from the primary axis.
    geometry::Point2 PointAt(double phi) const;

protected:
    SimEllipseBase(geometry::Point2 centre, double primary, double secondary, double rotation);
    // The part of the ellipse the kind draws, as polar angles from the primary axis.
    virtual double FirstAngle() const noexcept { return 0.0; }
    virtual double DrawnSweep() const noexcept { return geometry::TwoPi; }

private:
    geometry::Point2 centre_;
    double primary_;
    double secondary_;
    double rotation_;
};

} // namespace ct380::sim
