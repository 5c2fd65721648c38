// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "pfd-host/placement.h"

#include "sim/engine/sim_symbol.h"

namespace ct380::pfd {

// Maps own coordinates to the sheet by scaling, then rotating, then moving to the origin; nested
// symbols fold into one placement by running the inner origin through the outer one, adding angles
// and multiplying scales.
sim::geometry::Point2 Placement::Apply(sim::geometry::Point2 local) const
{
    return origin + sim::geometry::Rotate(local * scale, angle);
}

Placement Placement::Then(const sim::SimSymbol& symbol) const
{
    return {Apply(symbol.Origin()), angle + symbol.Rotation(), scale * symbol.Scale()};
}

sim::geometry::Box Placement::Apply(const sim::geometry::Box& local) const
{
    sim::geometry::Box box;
    if (local.empty)
        return box;
    // All four corners are needed, since after a rotation two opposite ones no longer bound the
    // box.
    box.Add(Apply(sim::geometry::Point2{local.x1, local.y1}));
    box.Add(Apply(sim::geometry::Point2{local.x2, local.y1}));
    box.Add(Apply(sim::geometry::Point2{local.x2, local.y2}));
    box.Add(Apply(sim::geometry::Point2{local.x1, local.y2}));
    return box;
}

} // namespace ct380::pfd
