// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "pfd-host/symbol_shapes.h"

#include "pfd-host/clipping.h"
#include <CT380DUDeveviduze/host/object_types.h>

#include <algorithm>
#include <cmath>

namespace ct380::pfd {
namespace {

using sim::geometry::Point2;

// Sizes on paper, in metres: about what a symbol of a process flow diagram takes.
constexpr double HalfSize = 0.006;
constexpr double VesselHalfWidth = 0.005;
constexpr double VesselHalfHeight = 0.009;
constexpr double ConnectorHalfWidth = 0.008;
constexpr double ConnectorHalfHeight = 0.004;
constexpr double ConnectorPoint = 0.004;
constexpr double CloudBump = 0.003;
// Chords of the smallest curves, however far the view zooms out.
constexpr int CircleChords = 48;
constexpr int LeastBumpChords = 4;
// A bulge shorter than this many chords would only thicken the line: it is drawn this long.
constexpr double ShortestBumpInChords = 2.0;
// More bulges than this on one side in view means the view cannot show them: a straight side.
constexpr double MostBumpsPerSide = 4096.0;

Polyline Circle(Point2 centre, double radius, int chords)
{
    Polyline stroke;
    for (int i = 0; i <= chords; ++i)
        stroke.push_back(sim::geometry::Polar(centre, radius, sim::geometry::TwoPi * i / chords));
    return stroke;
}

Polyline Box(double halfWidth, double halfHeight)
{
    return {{-halfWidth, -halfHeight},
            {halfWidth, -halfHeight},
            {halfWidth, halfHeight},
            {-halfWidth, halfHeight},
            {-halfWidth, -halfHeight}};
}

int ChordsFor(double radius, double chord)
{
    return chord > 0.0 ? ChordsAlong(sim::geometry::TwoPi * radius, chord, CircleChords)
                       : CircleChords;
}

// The half circle of a bulge, with chords of about `chord` (a fixed number when none is given).
int BumpChords(double radius, double chord)
{
    return chord > 0.0 ? ChordsAlong(sim::geometry::Pi * radius, chord, LeastBumpChords)
                       : CircleChords / 2;
}

double SignedArea(const Polyline& closed)
{
    double area = 0.0;
    for (std::size_t i = 1; i < closed.size(); ++i)
        area += closed[i - 1].x * closed[i].y - closed[i].x * closed[i - 1].y;
    return area / 2.0;
}

} // namespace

SymbolShape ShapeFor(const QString& symbolName, std::optional<std::int32_t> kind)
{
    if (kind == object_kind::SheetConnector)
        return SymbolShape::SheetConnector;
    if (kind == object_kind::HoldCloud)
        return SymbolShape::HoldCloud;
    const QString name = symbolName.toLower();
    if (name.contains(QLatin1String("pump")) || name.contains(QLatin1String("compressor")))
        return SymbolShape::Pump;
    if (name.contains(QLatin1String("valve")) || name.contains(QLatin1String("fitting")))
        return SymbolShape::Valve;
    if (name.contains(QLatin1String("vessel")) || name.contains(QLatin1String("tank")) ||
        name.contains(QLatin1String("drum")) || name.contains(QLatin1String("column")))
        return SymbolShape::Vessel;
    if (name.contains(QLatin1String("instrument")) || name.contains(QLatin1String("transmitter")))
        return SymbolShape::Instrument;
    return SymbolShape::Equipment;
}

std::vector<Polyline> ShapeOutline(SymbolShape shape, double chord)
{
    switch (shape) {
    case SymbolShape::Pump: {
        // A casing with its outlet on top.
        Polyline outlet{{0.0, HalfSize}, {HalfSize, HalfSize}, {HalfSize, HalfSize / 2.0}};
        return {Circle({}, HalfSize, ChordsFor(HalfSize, chord)), outlet};
    }
    case SymbolShape::Valve:
        return {{{-HalfSize, -HalfSize / 2.0},
                 {HalfSize, HalfSize / 2.0},
                 {HalfSize, -HalfSize / 2.0},
                 {-HalfSize, HalfSize / 2.0},
                 {-HalfSize, -HalfSize / 2.0}}};
    case SymbolShape::Vessel:
        return {Box(VesselHalfWidth, VesselHalfHeight)};
    case SymbolShape::Instrument:
        return {Circle({}, HalfSize, ChordsFor(HalfSize, chord)),
                {{-HalfSize, 0.0}, {HalfSize, 0.0}}};
    case SymbolShape::SheetConnector:
        return {{{-ConnectorHalfWidth, -ConnectorHalfHeight},
                 {ConnectorHalfWidth - ConnectorPoint, -ConnectorHalfHeight},
                 {ConnectorHalfWidth, 0.0},
                 {ConnectorHalfWidth - ConnectorPoint, ConnectorHalfHeight},
                 {-ConnectorHalfWidth, ConnectorHalfHeight},
                 {-ConnectorHalfWidth, -ConnectorHalfHeight}}};
    case SymbolShape::HoldCloud:
        return {Cloud(Box(HalfSize * 2.0, HalfSize), CloudBump, chord)};
    case SymbolShape::Equipment:
        break;
    }
    return {Box(HalfSize, HalfSize)};
}

sim::geometry::Box ShapeBox(SymbolShape shape)
{
    sim::geometry::Box box;
    for (const auto& stroke : ShapeOutline(shape, 0.0))
        for (const auto& point : stroke)
            box.Add(point);
    return box;
}

Polyline Cloud(const Polyline& closed, double bump, double chord, const sim::geometry::Box& visible)
{
    if (closed.size() < 2 || !(bump > 0.0) || !std::isfinite(bump) ||
        !std::all_of(closed.begin(), closed.end(), [](Point2 p) { return IsFinite(p); }))
        return closed;
    // Bulges turn to the right of the way the stroke runs when it runs counter-clockwise.
    const double outwards = SignedArea(closed) >= 0.0 ? 1.0 : -1.0;
    const double step = std::max(bump, ShortestBumpInChords * chord);
    Polyline cloud;
    const auto straightTo = [&cloud](Point2 p) {
        if (cloud.empty() || cloud.back() != p)
            cloud.push_back(p);
    };
    for (std::size_t i = 1; i < closed.size(); ++i) {
        const Point2 a = closed[i - 1];
        const Point2 b = closed[i];
        const double length = sim::geometry::Distance(a, b);
        const double bumps = std::max(1.0, std::round(length / step));
        const double each = length / bumps;
        // Only the bulges that reach into the visible box are drawn round; the rest of the side
        // is a straight line there, which nobody sees.
        const auto seen = length > 0.0 && std::isfinite(bumps)
                              ? SpanInside(a, b, Grown(visible, each))
                              : std::nullopt;
        const double first = seen ? std::floor(seen->from * bumps) : 0.0;
        const double count = seen ? std::ceil(seen->to * bumps) - first : 0.0;
        if (!(count >= 1.0 && count <= MostBumpsPerSide)) {
            straightTo(a);
            continue;
        }
        straightTo(a);
        const Point2 base = (b - a) * (1.0 / bumps);
        const Point2 start = a + (b - a) * (first / bumps);
        const double radius = each / 2.0;
        const int chords = BumpChords(radius, chord);
        for (int k = 0; k < static_cast<int>(count); ++k) {
            const Point2 from = start + base * double(k);
            const Point2 centre = from + base * 0.5;
            const double direction = sim::geometry::Direction(from - centre);
            for (int j = 0; j <= chords; ++j)
                cloud.push_back(sim::geometry::Polar(
                    centre, radius, direction + outwards * sim::geometry::Pi * j / chords));
        }
        if (first + count < bumps)
            straightTo(b);
    }
    straightTo(closed.back());
    return cloud;
}

} // namespace ct380::pfd
