// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <QColor>
#include <QPen>

#include <cstdint>
#include <optional>

namespace ct380::sim {
class SimDashPattern;
class SimLinearStyle;
} // namespace ct380::sim

namespace ct380::pfd {

// The colour an engine colour value (0x00BBGGRR) stands for; nothing for the engine's "no
// colour" and for the system colours, which drawings do not carry.
std::optional<QColor> EngineColour(std::int32_t colour);

// A pen for a line `widthInMetres` wide on paper, in the colour given (black when there is
// none), dashed by the pattern's lengths on paper (none or an empty pattern: continuous), at
// the view's scale. A line thinner than a pixel is drawn one pixel wide, so it never vanishes.
QPen LinePen(std::int32_t colour, double widthInMetres, const sim::SimDashPattern* pattern,
             double pixelsPerMetre);
QPen LinePen(const sim::SimLinearStyle& style, double pixelsPerMetre);

} // namespace ct380::pfd
