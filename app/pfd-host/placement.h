// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "sim/engine/geometry.h"

namespace ct380::sim {
class SimSymbol;
}

namespace ct380::pfd {

// How an object's own coordinates reach the sheet: as they are for an object on the sheet or in
// a group, through a symbol's origin, angle and scale for its members, composed for symbols
// within symbols.
struct Placement {
    sim::geometry::Point2 origin{};
    double angle = 0.0;
    double scale = 1.0;

    sim::geometry::Point2 Apply(sim::geometry::Point2 local) const;
    // The placement of the symbol's members as seen through this one.
    Placement Then(const sim::SimSymbol& symbol) const;
    // The sheet box around a box of own coordinates.
    sim::geometry::Box Apply(const sim::geometry::Box& local) const;
};

} // namespace ct380::pfd
