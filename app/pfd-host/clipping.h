// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "pfd-host/object_outline.h"

#include <limits>
#include <optional>
#include <vector>

namespace ct380::pfd {

// A box that holds every finite point.
inline constexpr sim::geometry::Box Everywhere{
    -std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
    std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity(), false};

// Cutting what is drawn to the area that can be seen.

// The box grown by `margin` on every side.
sim::geometry::Box Grown(const sim::geometry::Box& box, double margin);
// Whether the boxes share a point (never when one is empty).
// Inline: a query of the sheet's index asks it once per object.
inline bool Meet(const sim::geometry::Box& a, const sim::geometry::Box& b)
{
    return !a.empty && !b.empty && a.x1 <= b.x2 && b.x1 <= a.x2 && a.y1 <= b.y2 && b.y1 <= a.y2;
}

// The share of a segment from `from` to `to` (0 its start, 1 its end) that lies in a box.
struct Span {
    double from = 0.0;
    double to = 1.0;
};
// The part of the segment from a to b inside the box; nothing when it misses the box.
std::optional<Span> SpanInside(sim::geometry::Point2 a, sim::geometry::Point2 b,
                               const sim::geometry::Box& box);

// A piece of a stroke, and how far along the whole stroke it begins (so a dash pattern can
// carry on where it was).
struct StrokeRun {
    Polyline points;
    double startsAt = 0.0;
};
// The pieces of the stroke inside the box, in order. Segments with a point that is not finite
// are left out. What is drawn of a long stroke is then bounded by the box, not by its length.
std::vector<StrokeRun> ClipStroke(const Polyline& stroke, const sim::geometry::Box& box);

bool IsFinite(sim::geometry::Point2 point);

} // namespace ct380::pfd
