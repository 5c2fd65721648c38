// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "sim/engine/sim_ellipse_base.h"

namespace ct380::sim {

// Leaves the base's first angle of zero and its full-turn sweep as they are, which is what makes
// this kind the closed curve.
class SimEllipse final : public SimEllipseBase {
public:
    SimEllipse(geometry::Point2 centre, double primary, double secondary, double rotation);

    std::string_view KindName() const noexcept override { return "Ellipse"; }
    std::int32_t TypeCode() const noexcept override;
};

} // namespace ct380::sim
