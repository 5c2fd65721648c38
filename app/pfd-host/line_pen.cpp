// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "pfd-host/line_pen.h"

#include "sim/engine/sim_dash_pattern.h"
#include "sim/engine/sim_linear_style.h"
#include <CT380DUDeveviduze/host/object_types.h>
#include <CT380DUDeveviduze/kit/ole_colour.h>

#include <QPalette>

#include <algorithm>

namespace ct380::pfd {
namespace {

constexpr double ThinnestLinePixels = 1.0;
// Qt gives a dash of length zero no ink with flat caps; a dot keeps this much.
constexpr double ShortestDashInPenWidths = 0.1;

} // namespace

std::optional<QColor> EngineColour(std::int32_t colour)
{
    if ((colour & ole_colour::SystemColourFlag) != 0)
        return std::nullopt;
    return ColourFromOle(colour, QPalette());
}

QPen LinePen(std::int32_t colour, double widthInMetres, const sim::SimDashPattern* pattern,
             double pixelsPerMetre)
{
    const double width = std::max(ThinnestLinePixels, widthInMetres * pixelsPerMetre);
    QPen pen(EngineColour(colour).value_or(QColor(Qt::black)), width, Qt::SolidLine, Qt::FlatCap,
             Qt::MiterJoin);
    if (pattern && !pattern->Dashes().empty()) {
        // Qt measures dashes in pen widths and wants them in pairs.
        QList<qreal> dashes;
        for (const double dash : pattern->Dashes())
            dashes << std::max(ShortestDashInPenWidths, dash * pixelsPerMetre / width);
        if (dashes.size() % 2 != 0)
            dashes << dashes;
        pen.setDashPattern(dashes);
    }
    return pen;
}

QPen LinePen(const sim::SimLinearStyle& style, double pixelsPerMetre)
{
    return LinePen(style.StyleColor(), style.StyleWidth(), style.StylePattern().get(),
                   pixelsPerMetre);
}

} // namespace ct380::pfd
