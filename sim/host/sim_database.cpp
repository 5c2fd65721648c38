// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "sim/host/sim_database.h"

#include "sim/host/sim_diagram.h"
#include "sim/host/sim_proxy.h"
#include "sim/host/sim_proxy_index.h"

#include <algorithm>

namespace ct380::sim {

// The diagrams share ownership of the index, so one that a caller still holds can use it after the
// database is gone.
SimDatabase::SimDatabase() : index_(std::make_shared<SimProxyIndex>()) {}

SimDatabase::~SimDatabase() = default;

std::shared_ptr<SimDiagram> SimDatabase::AddDiagram(DiagramDetails details,
                                                    const Ref<Drawing>& drawing)
{
    // A drawing shows one diagram: a new record replaces the drawing's old one.
    if (drawing)
        RemoveDiagram(DiagramOf(*drawing));
    auto diagram = std::make_shared<SimDiagram>(std::move(details), drawing, index_);
    diagrams_.push_back(diagram);
    // The key is a bare address; the diagram's own reference to the drawing keeps it valid.
    if (drawing)
        byDrawing_[drawing.get()] = diagram;
    return diagram;
}

void SimDatabase::RemoveDiagram(const std::shared_ptr<SimDiagram>& diagram)
{
    if (!diagram)
        return;
    if (diagram->Drawing())
        byDrawing_.erase(diagram->Drawing().get());
    std::erase(diagrams_, diagram);
    diagram->Close();
}

void SimDatabase::AttachDrawing(const std::shared_ptr<SimDiagram>& diagram,
                                const Ref<Drawing>& drawing)
{
    // The diagram that showed this drawing leaves the folder altogether. The comparison keeps a
    // diagram that is given its own drawing again from being removed.
    if (drawing && DiagramOf(*drawing) != diagram)
        RemoveDiagram(DiagramOf(*drawing));
    // The old key is read from the diagram, so it must go before SetDrawing replaces it.
    if (diagram->Drawing())
        byDrawing_.erase(diagram->Drawing().get());
    diagram->SetDrawing(drawing);
    if (drawing)
        byDrawing_[drawing.get()] = diagram;
}

std::shared_ptr<SimDiagram> SimDatabase::DiagramOf(const Drawing& drawing) const
{
    const auto it = byDrawing_.find(&drawing);
    return it == byDrawing_.end() ? nullptr : it->second;
}

// Identifiers are not checked for duplicates when added; of two equal ones, the diagram added
// first is found.
std::shared_ptr<SimDiagram> SimDatabase::DiagramById(const QString& identifier) const
{
    const auto it = std::ranges::find_if(diagrams_, [&](const auto& diagram) {
        return diagram->Details().identifier == identifier;
    });
    return it == diagrams_.end() ? nullptr : *it;
}

std::shared_ptr<SimProxy> SimDatabase::ProxyOf(const DrawingObject& graphic) const
{
    return index_->Find(&graphic);
}

// Goes from the graphic to its proxy and on to the proxy's diagram. A graphic that lacks either
// counts as shown.
bool SimDatabase::IsShown(const DrawingObject& graphic) const
{
    const auto proxy = index_->Find(&graphic);
    const auto diagram = proxy ? proxy->Diagram() : nullptr;
    return !diagram || diagram->IsShown(graphic);
}

std::size_t SimDatabase::ProxyCount() const
{
    return index_->Size();
}

// The first diagram with the id wins. The pointer leads into that diagram's own map, so it must
// not outlive the diagram.
const HoldRecord* SimDatabase::FindHold(const QString& holdId) const
{
    for (const auto& diagram : diagrams_)
        if (const auto* hold = diagram->FindHold(holdId))
            return hold;
    return nullptr;
}

const SheetConnectorRecord* SimDatabase::FindSheetConnector(const QString& connectorId) const
{
    for (const auto& diagram : diagrams_)
        if (const auto* link = diagram->FindSheetConnector(connectorId))
            return link;
    return nullptr;
}

void SimDatabase::AddCase(std::int32_t id, const QString& name)
{
    // An id that is known gets the new name and keeps its place in the list.
    const auto it = std::ranges::find(cases_, id, &CaseRecord::id);
    if (it != cases_.end())
        it->name = name;
    else
        cases_.push_back({id, name});
}

} // namespace ct380::sim
