// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "support/diagram_builders.h"

#include <CT380DUDeveviduze/host/object_types.h>

namespace ct380::testing {

std::shared_ptr<sim::SimConnector> AddConnector(sim::SimHost& host,
                                                std::vector<sim::Segment> segments)
{
    // Without segments the connector gets one run from (0, 0) to (1, 0).
    if (segments.empty())
        segments = {{{0, 0}, {1, 0}}};
    auto& drawing = host.Engine().ActiveSimDrawing();
    auto connector = sim::SimConnector::Build(drawing, std::move(segments));
    // Build takes the drawing but the sheet gets the connector here.
    drawing.ActiveSimSheet().Append(connector);
    return connector;
}

std::shared_ptr<sim::SimConnector> AddConnectorItem(sim::SimHost& host, const QString& tag,
                                                    const QString& id)
{
    auto connector = AddConnector(host);
    host.AddProxy(Ref<DrawingObject>(connector),
                  {.kind = object_kind::Connector, .itemId = id, .itemTag = tag});
    return connector;
}

std::shared_ptr<sim::SimSymbol> AddSymbol(sim::SimHost& host, const QString& name)
{
    // The symbol is placed at the default point.
    return host.Engine().ActiveSimDrawing().Add<sim::SimSymbol>(name, sim::geometry::Point2{});
}

} // namespace ct380::testing
