#include "pfd-host/symbol_shapes.h"

#include "host/object_types.h"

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
    if (chord <= 0.0)
        return CircleChords;
    return std::max(CircleChords,
                    static_cast<int>(std::ceil(sim::geometry::TwoPi * radius / chord)));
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

Polyline Cloud(const Polyline& closed, double bump, double chord)
{
    if (closed.size() < 2 || bump <= 0.0)
        return closed;
    // Bulges turn to the right of the way the stroke runs when it runs counter-clockwise.
    const double outwards = SignedArea(closed) >= 0.0 ? 1.0 : -1.0;
    Polyline cloud;
    for (std::size_t i = 1; i < closed.size(); ++i) {
        const Point2 a = closed[i - 1];
        const Point2 b = closed[i];
        const double length = sim::geometry::Distance(a, b);
        const int bumps = std::max(1, static_cast<int>(std::round(length / bump)));
        for (int k = 0; k < bumps; ++k) {
            const Point2 from = a + (b - a) * (double(k) / bumps);
            const Point2 to = a + (b - a) * (double(k + 1) / bumps);
            const Point2 centre = sim::geometry::Midpoint(from, to);
            const double radius = sim::geometry::Distance(from, to) / 2.0;
            const double start = sim::geometry::Direction(from - centre);
            const int chords = std::max(4, ChordsFor(radius, chord) / 2);
            for (int j = 0; j <= chords; ++j)
                cloud.push_back(sim::geometry::Polar(
                    centre, radius, start + outwards * sim::geometry::Pi * j / chords));
        }
    }
    return cloud;
}

} // namespace ct380::pfd
