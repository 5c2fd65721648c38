// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "sim/engine/sim_linear_object.h"

namespace ct380::sim {

// An instance of a symbol: its members are drawn in the symbol's own coordinates, placed at the
// origin, turned by the angle and scaled by the scale factor. Its line format (LinearName,
// LinearColor, Width, DashName) overrides the members' own unless it is "As Drawn", the style a
// symbol starts with.
class SimSymbol final : public SimLinearObject {
public:
    SimSymbol(QString symbolName, geometry::Point2 origin);

    std::string_view KindName() const noexcept override { return "Symbol"; }
    std::int32_t TypeCode() const noexcept override;
    geometry::Box Extent() const override;
    void Translate(geometry::Point2 delta) override;
    void WriteState(nlohmann::json& state) const override;
    void ReadState(const nlohmann::json& state) override;

    void GetOrigin(double& x, double& y) const override;
    void SetOrigin(double x, double y) override;
    double Angle() const override;
    void SetAngle(double angle) override;
    double ScaleFactor() const override;
    // A scale factor that is not above zero raises error 380.
    void SetScaleFactor(double scale) override;

    QString LinearName() const override;
    // Takes a copy of the named style; a name the drawing has no style for changes nothing.
    void SetLinearName(const QString& name) override;
    std::int32_t LinearColor() const override;
    void SetLinearColor(std::int32_t color) override;
    // The line width of the symbol's format.
    double Width() const override;
    void SetWidth(double width) override;
    // The dash pattern's name; empty for a continuous line.
    QString DashName() const override;
    // Empty for a continuous line; a name the drawing has no pattern for raises error 380.
    void SetDashName(const QString& name) override;

    const QString& SymbolName() const noexcept { return symbolName_; }
    geometry::Point2 Origin() const noexcept { return origin_; }
    double Rotation() const noexcept { return angle_; }
    double Scale() const noexcept { return scale_; }
    void Place(geometry::Point2 origin, double angle, double scale);
    // A point of the symbol's own coordinates on the sheet.
    geometry::Point2 ToWorld(geometry::Point2 local) const;

protected:
    QString InitialStyleName() const override;

private:
    QString symbolName_;
    geometry::Point2 origin_;
    double angle_ = 0.0;
    double scale_ = 1.0;
};

} // namespace ct380::sim
