// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "pfd-host/clipping.h"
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

// The closed stroke as a cloud: bulges about `bump` long along it, outwards, drawn with chords
// of about `chord`. A bulge is never shorter than two chords, and only the bulges that reach
// into `visible` are drawn round (the sides are straight elsewhere), so the points made are
// bounded by what the view shows, whatever the stroke's size. A stroke with a point that is not
// finite, or a bump that is not a finite length, is given back as it is.
Polyline Cloud(const Polyline& closed, double bump, double chord,
               const sim::geometry::Box& visible = Everywhere);

} // namespace ct380::pfd
