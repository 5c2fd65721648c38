#pragma once

#include "pfd-host/object_outline.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace ct380::pfd {

// What the canvas draws for a symbol that brings no graphics of its own: a simple shape that
// says what the item is, in the symbol's own coordinates around its origin.
enum class SymbolShape { Equipment, Pump, Valve, Vessel, Instrument, SheetConnector, HoldCloud };

// The shape for a symbol of this name whose item is of this represented-object kind (none for
// a symbol that represents nothing).
SymbolShape ShapeFor(const QString& symbolName, std::optional<std::int32_t> kind);

// The shape's strokes; `chord` as for OutlineOf. The first stroke is the shape's body, which
// may be filled.
std::vector<Polyline> ShapeOutline(SymbolShape shape, double chord);
// The box the shape fills.
sim::geometry::Box ShapeBox(SymbolShape shape);

// The closed stroke as a cloud: a bulge per `bump` metres along it, outwards.
Polyline Cloud(const Polyline& closed, double bump, double chord);

} // namespace ct380::pfd
