// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "sim/engine/geometry.h"

#include <vector>

namespace ct380::sim {

// One straight piece of a line string.
struct Segment {
    geometry::Point2 start;
    geometry::Point2 end;

    friend bool operator==(const Segment&, const Segment&) = default;
};

// Closes the gaps between consecutive segments whose ends lie at most `tolerance` apart: both
// ends move to their midpoint. Wider gaps are deliberate breaks and stay. Gives the number of
// gaps closed.
int HealSegmentGaps(std::vector<Segment>& segments, double tolerance);

// Gaps between consecutive segments that are wider than zero.
int CountSegmentGaps(const std::vector<Segment>& segments);

} // namespace ct380::sim
