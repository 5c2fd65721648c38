// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "pfd-host/clipping.h"

#include <algorithm>
#include <cmath>

namespace ct380::pfd {

using sim::geometry::Point2;

// Cuts strokes to a box so that only their visible parts are kept. ClipStroke walks a polyline
// segment by segment, asks SpanInside for the share of each that lies in the box, and joins
// adjoining shares into runs. The empty flag passes through Grown unchanged, so a margin does not
// bring an empty box to life.
sim::geometry::Box Grown(const sim::geometry::Box& box, double margin)
{
    return {box.x1 - margin, box.y1 - margin, box.x2 + margin, box.y2 + margin, box.empty};
}

std::optional<Span> SpanInside(Point2 a, Point2 b, const sim::geometry::Box& box)
{
    if (box.empty)
        return std::nullopt;
    // Each side of the box keeps the part of the segment where p * t <= q.
    Span span;
    const auto keep = [&span](double p, double q) {
        // A segment parallel to this side never crosses it: it lies wholly on the inner side or
        // wholly outside.
        if (p == 0.0)
            return q >= 0.0;
        const double t = q / p;
        if (p < 0.0) {
            if (t > span.to)
                return false;
            span.from = std::max(span.from, t);
        } else {
            if (t < span.from)
                return false;
            span.to = std::min(span.to, t);
        }
        return true;
    };
    // For a segment from (-1, 0) to (3, 0) and a box from (0, -1) to (1, 1), the left side raises
    // from to 0.25 and the right side lowers to to 0.5.
    const Point2 d = b - a;
    if (keep(-d.x, a.x - box.x1) && keep(d.x, box.x2 - a.x) && keep(-d.y, a.y - box.y1) &&
        keep(d.y, box.y2 - a.y) && span.from <= span.to)
        return span;
    return std::nullopt;
}

std::vector<StrokeRun> ClipStroke(const Polyline& stroke, const sim::geometry::Box& box)
{
    std::vector<StrokeRun> runs;
    double along = 0.0;
    bool open = false;
    for (std::size_t i = 1; i < stroke.size(); ++i) {
        const Point2 a = stroke[i - 1];
        const Point2 b = stroke[i];
        const double length = sim::geometry::Distance(a, b);
        const auto span = IsFinite(a) && IsFinite(b) && std::isfinite(length)
                              ? SpanInside(a, b, box)
                              : std::nullopt;
        if (!span) {
            open = false;
        } else {
            // A run starts afresh after a gap, or when the segment enters the box partway. Its
            // start distance counts the hidden length too: entering at 0.25 of a 4 long segment,
            // 10 along, gives 11.
            if (!open || span->from > 0.0) {
                runs.push_back({{a + (b - a) * span->from}, along + length * span->from});
            }
            runs.back().points.push_back(span->to < 1.0 ? a + (b - a) * span->to : b);
            open = span->to >= 1.0;
        }
        // Segments outside the box still count, which keeps later dash offsets right.
        if (std::isfinite(length))
            along += length;
    }
    return runs;
}

bool IsFinite(Point2 point)
{
    return std::isfinite(point.x) && std::isfinite(point.y);
}

} // namespace ct380::pfd
