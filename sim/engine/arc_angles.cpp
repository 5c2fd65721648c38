// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "sim/engine/arc_angles.h"

#include "sim/engine/geometry.h"
#include "sim/engine/json_state.h"
#include "sim/engine/value_checks.h"

namespace ct380::sim {

// Keeps an arc's start and sweep consistent while either angle or either end is changed. Each
// change builds a new value through the constructor, which normalizes the start but stores the
// sweep unchecked, so a new sweep first goes through value_checks or SweepBetween. Write and Read
// carry the pair through JSON under the same two keys.
ArcAngles::ArcAngles(double start, double sweep)
    : start_(geometry::NormalizeAngle(start)), sweep_(sweep)
{}

ArcAngles ArcAngles::WithStart(double angle) const
{
    return {value_checks::Finite(angle, "a start angle"), sweep_};
}

ArcAngles ArcAngles::WithSweep(double sweep) const
{
    return {start_, value_checks::Sweep(sweep)};
}

ArcAngles ArcAngles::WithStartAt(double direction) const
{
    // End() is still the old end here, because this object is not modified.
    return {direction, geometry::SweepBetween(direction, End(), sweep_)};
}

ArcAngles ArcAngles::WithEndAt(double direction) const
{
    return {start_, geometry::SweepBetween(start_, direction, sweep_)};
}

void ArcAngles::Write(nlohmann::json& state) const
{
    state["startAngle"] = start_;
    state["sweepAngle"] = sweep_;
}

ArcAngles ArcAngles::Read(const nlohmann::json& state)
{
    const double start = json_state::Number(state, "startAngle");
    const auto& sweep = json_state::Member(state, "sweepAngle");
    return {start, json_state::Located(
                       sweep, [&] { return value_checks::Sweep(json_state::Number(sweep)); })};
}

} // namespace ct380::sim
