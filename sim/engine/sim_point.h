// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "sim/engine/sim_linear_object.h"

namespace ct380::sim {

// Holds one position and offers it to both the host and the engine. x, y and SetPoint name
// themselves to the fault injector, whereas Position reads the same value without doing so.
class SimPoint final : public SimLinearObject {
public:
    // Takes the position as given; the check for finite numbers belongs to SetPoint.
    explicit SimPoint(geometry::Point2 position);

    std::string_view KindName() const noexcept override { return "Point"; }
    std::int32_t TypeCode() const noexcept override;
    geometry::Box Extent() const override;
    void Translate(geometry::Point2 delta) override;
    void WriteState(nlohmann::json& state) const override;
    void ReadState(const nlohmann::json& state) override;

    double x() const override;
    double y() const override;
    void SetPoint(double x, double y) override;

    geometry::Point2 Position() const noexcept { return position_; }

private:
    geometry::Point2 position_;
};

} // namespace ct380::sim
