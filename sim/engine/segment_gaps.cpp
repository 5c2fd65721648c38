// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "sim/engine/segment_gaps.h"

namespace ct380::sim {

int HealSegmentGaps(std::vector<Segment>& segments, double tolerance)
{
    int closed = 0;
    for (std::size_t i = 1; i < segments.size(); ++i) {
        auto& before = segments[i - 1].end;
        auto& after = segments[i].start;
        if (before == after)
            continue;
        if (geometry::Distance(before, after) > tolerance)
            continue;
        // Computed before either write, since before and after refer into the segments: ends at x
        // 10 and 10.4 both become 10.2 when the tolerance is 0.5.
        const auto meet = geometry::Midpoint(before, after);
        before = meet;
        after = meet;
        ++closed;
    }
    return closed;
}

int CountSegmentGaps(const std::vector<Segment>& segments)
{
    int gaps = 0;
    for (std::size_t i = 1; i < segments.size(); ++i) {
        if (!(segments[i - 1].end == segments[i].start))
            ++gaps;
    }
    return gaps;
}

} // namespace ct380::sim
