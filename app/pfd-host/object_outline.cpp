// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "pfd-host/object_outline.h"

#include "sim/engine/sim_arc.h"
#include "sim/engine/sim_circle.h"
#include "sim/engine/sim_ellipse.h"
#include "sim/engine/sim_elliptical_arc.h"
#include "sim/engine/sim_line.h"
#include "sim/engine/sim_line_string.h"
#include "sim/engine/sim_rectangle.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ct380::pfd {
namespace {

using sim::geometry::Point2;

// Curves get at least this many chords, so a tiny circle still looks round, and at most this
// many, so a huge zoom cannot make one object cost a frame.
constexpr int MinimumChords = 12;
constexpr int MaximumChords = 4096;

// A chord that is zero, negative or NaN fails the test and is passed on as zero, which asks for
// the most chords. A circle of radius 1 with a chord of 0.1 is 6.28 long and gets 63.
int ChordCount(double radius, double sweep, double chord)
{
    return ChordsAlong(radius * sweep, chord > 0.0 ? chord : 0.0, MinimumChords);
}

// Gives one point more than there are chords, as both ends are included. `chords` must not be
// zero; the callers here get it from ChordCount, which returns at least MinimumChords.
template <class PointAt> Polyline Sample(PointAt pointAt, double from, double sweep, int chords)
{
    Polyline stroke;
    stroke.reserve(static_cast<std::size_t>(chords) + 1);
    for (int i = 0; i <= chords; ++i)
        stroke.push_back(pointAt(from + sweep * i / chords));
    return stroke;
}

std::vector<Polyline> LineStringStrokes(const sim::SimLineString& string)
{
    std::vector<Polyline> strokes;
    for (const auto& segment : string.Segments()) {
        // A stroke is never empty once made, so the inner back() has a point to read. Segments
        // A-B, B-C and D-E give two strokes: A, B, C and D, E.
        if (strokes.empty() || strokes.back().back() != segment.start)
            strokes.push_back({segment.start});
        strokes.back().push_back(segment.end);
    }
    return strokes;
}

Polyline EllipseStroke(const sim::SimEllipseBase& ellipse, double from, double sweep, double chord)
{
    // Taking the larger radius overestimates the curve's length, so the chords come out shorter
    // than asked rather than longer, until MaximumChords caps the count.
    const double radius = std::max(ellipse.Primary(), ellipse.Secondary());
    return Sample([&](double phi) { return ellipse.PointAt(phi); }, from, sweep,
                  ChordCount(radius, sweep, chord));
}

double DistanceToSegment(Point2 p, Point2 a, Point2 b)
{
    const Point2 ab = b - a;
    const double length2 = ab.x * ab.x + ab.y * ab.y;
    // Both ends coincide, and the division below would be 0/0.
    if (length2 == 0.0)
        return sim::geometry::Distance(p, a);
    const Point2 ap = p - a;
    // The projection of p as a fraction of the segment, held to its ends. From (0,0) to (10,0), p
    // = (13,4) gives 1.3, clamped to 1, so the distance is 5, measured to the end point.
    const double t = std::clamp((ap.x * ab.x + ap.y * ab.y) / length2, 0.0, 1.0);
    return sim::geometry::Distance(p, a + ab * t);
}

// The point `distance` along the stroke from its start, and the index of the segment it is on.
std::pair<Point2, std::size_t> PointAlong(const Polyline& stroke, double distance)
{
    for (std::size_t i = 1; i < stroke.size(); ++i) {
        const double length = sim::geometry::Distance(stroke[i - 1], stroke[i]);
        // Segments of no length are passed over, which keeps the division below from being by
        // zero.
        if (distance <= length && length > 0.0)
            return {stroke[i - 1] + (stroke[i] - stroke[i - 1]) * (distance / length), i};
        distance -= length;
    }
    // Rounding can leave a little distance after the last segment; the end of the stroke stands in
    // for it. The stroke must have at least one point.
    return {stroke.back(), stroke.size() - 1};
}

double StrokeLength(const Polyline& stroke)
{
    double length = 0.0;
    for (std::size_t i = 1; i < stroke.size(); ++i)
        length += sim::geometry::Distance(stroke[i - 1], stroke[i]);
    return length;
}

} // namespace

int ChordsAlong(double length, double chord, int least)
{
    // Compared before any cast: a NaN, a negative or an enormous count never reaches the int.
    const double wanted = std::ceil(std::abs(length) / chord);
    // Written as a negation so that NaN, for which every comparison is false, also takes this
    // branch.
    if (!(wanted > least))
        return least;
    return wanted < MaximumChords ? static_cast<int>(wanted) : MaximumChords;
}

// Tries one kind after another and returns at the first cast that succeeds. A new kind needs its
// own branch here, and one in IsClosedShape if it can be filled.
std::vector<Polyline> OutlineOf(const sim::SimDrawingObject& object, double chord)
{
    if (const auto* line = dynamic_cast<const sim::SimLine*>(&object))
        return {{line->Start(), line->End()}};
    if (const auto* string = dynamic_cast<const sim::SimLineString*>(&object))
        return LineStringStrokes(*string);
    if (const auto* arc = dynamic_cast<const sim::SimArc*>(&object)) {
        return {Sample(
            [&](double a) { return sim::geometry::Polar(arc->Centre(), arc->ArcRadius(), a); },
            arc->Start(), arc->Sweep(), ChordCount(arc->ArcRadius(), arc->Sweep(), chord))};
    }
    if (const auto* circle = dynamic_cast<const sim::SimCircle*>(&object)) {
        const double r = circle->CircleRadius();
        return {Sample([&](double a) { return sim::geometry::Polar(circle->Centre(), r, a); }, 0.0,
                       sim::geometry::TwoPi, ChordCount(r, sim::geometry::TwoPi, chord))};
    }
    if (const auto* arc = dynamic_cast<const sim::SimEllipticalArc*>(&object))
        return {EllipseStroke(*arc, arc->Start(), arc->Sweep(), chord)};
    if (const auto* ellipse = dynamic_cast<const sim::SimEllipse*>(&object))
        return {EllipseStroke(*ellipse, 0.0, sim::geometry::TwoPi, chord)};
    if (const auto* rectangle = dynamic_cast<const sim::SimRectangle*>(&object)) {
        const auto corners = rectangle->Corners();
        return {{corners[0], corners[1], corners[2], corners[3], corners[0]}};
    }
    return {};
}

// Goes by kind, not by points: a line string whose ends meet still counts as open.
bool IsClosedShape(const sim::SimDrawingObject& object)
{
    return dynamic_cast<const sim::SimCircle*>(&object) ||
           dynamic_cast<const sim::SimEllipse*>(&object) ||
           dynamic_cast<const sim::SimRectangle*>(&object);
}

double DistanceToOutline(const std::vector<Polyline>& outline, Point2 p)
{
    double nearest = std::numeric_limits<double>::infinity();
    for (const auto& stroke : outline) {
        // A lone point has no segment, so the loop below would pass it by.
        if (stroke.size() == 1)
            nearest = std::min(nearest, sim::geometry::Distance(p, stroke.front()));
        for (std::size_t i = 1; i < stroke.size(); ++i)
            nearest = std::min(nearest, DistanceToSegment(p, stroke[i - 1], stroke[i]));
    }
    return nearest;
}

Polyline TrimEnds(const Polyline& stroke, double gap)
{
    if (gap <= 0.0 || stroke.size() < 2)
        return stroke;
    const double length = StrokeLength(stroke);
    // At exactly two gaps the trimmed ends would meet in one point, so that also gives an empty
    // stroke.
    if (length <= 2.0 * gap)
        return {};
    const auto [first, firstIndex] = PointAlong(stroke, gap);
    const auto [last, lastIndex] = PointAlong(stroke, length - gap);
    Polyline trimmed{first};
    // Each index names the vertex that ends its segment, so this copies just the vertices between
    // the two cuts, and none when both lie on one segment. With (0,0), (4,0), (10,0) and a gap of
    // 1, the indices are 1 and 2 and the result is (1,0), (4,0), (9,0).
    for (std::size_t i = firstIndex; i < lastIndex; ++i)
        trimmed.push_back(stroke[i]);
    trimmed.push_back(last);
    return trimmed;
}

} // namespace ct380::pfd
