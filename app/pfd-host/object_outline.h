// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "sim/engine/geometry.h"

#include <vector>

namespace ct380::sim {
class SimDrawingObject;
}

namespace ct380::pfd {

// One stroke of an object's outline: points joined in order. A closed shape repeats its first
// point at the end.
using Polyline = std::vector<sim::geometry::Point2>;

// How many chords of about `chord` a curve `length` long is drawn with: at least `least`, and
// never more than a few thousand, so one object costs a bounded share of a frame whatever its
// size or zoom. A chord of zero asks for the most; a broken value (NaN) gets the least.
int ChordsAlong(double length, double chord, int least);

// The strokes a simple linear kind is drawn with (line, line string, arc, circle, ellipse,
// elliptical arc, rectangle), in the object's own coordinates, with curves sampled so that no
// chord is longer than `chord` metres. A line string breaks into one stroke per run of
// segments that meet, so its gaps stay visible. Empty for every other kind.
std::vector<Polyline> OutlineOf(const sim::SimDrawingObject& object, double chord);

// Whether the outline is a closed shape that can be filled (circle, ellipse, rectangle).
bool IsClosedShape(const sim::SimDrawingObject& object);

// The distance from p to the nearest point of any stroke; infinite when there are none.
double DistanceToOutline(const std::vector<Polyline>& outline, sim::geometry::Point2 p);

// The stroke without `gap` metres at each end (a dash pattern's end gap); a stroke shorter
// than both gaps together gives an empty one.
Polyline TrimEnds(const Polyline& stroke, double gap);

} // namespace ct380::pfd
