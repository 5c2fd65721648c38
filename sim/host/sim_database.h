// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "sim/bounded_record.h"
#include "sim/host/sim_host_records.h"
#include <CT380DUDeveviduze/host/drawing.h>

#include <memory>
#include <unordered_map>
#include <vector>

namespace ct380::sim {

class SimDiagram;
class SimProxy;
class SimProxyIndex;

// The engineering database behind the drawings: one record per diagram of the folder, the
// process cases, and the log of the data-service calls that reached it. Its methods are the
// sim's own; the object model reaches it through the data server.
class SimDatabase final {
public:
    SimDatabase();
    ~SimDatabase();
    SimDatabase(const SimDatabase&) = delete;
    SimDatabase& operator=(const SimDatabase&) = delete;

    // A diagram with no drawing is one of the folder that is not open. A drawing shows one
    // diagram: giving it another closes the record it had.
    std::shared_ptr<SimDiagram> AddDiagram(DiagramDetails details,
                                           const Ref<Drawing>& drawing = {});
    void RemoveDiagram(const std::shared_ptr<SimDiagram>& diagram);
    // Shows a diagram of the folder in the drawing given (opening it), or in none (closing it).
    void AttachDrawing(const std::shared_ptr<SimDiagram>& diagram, const Ref<Drawing>& drawing);
    std::shared_ptr<SimDiagram> DiagramOf(const Drawing& drawing) const;
    std::shared_ptr<SimDiagram> DiagramById(const QString& identifier) const;
    const std::vector<std::shared_ptr<SimDiagram>>& Diagrams() const { return diagrams_; }

    std::shared_ptr<SimProxy> ProxyOf(const DrawingObject& graphic) const;
    // False when the object's category is hidden on its diagram.
    bool IsShown(const DrawingObject& graphic) const;
    std::size_t ProxyCount() const;

    // Holds and sheet connectors, looked up over every diagram of the folder.
    const HoldRecord* FindHold(const QString& holdId) const;
    const SheetConnectorRecord* FindSheetConnector(const QString& connectorId) const;

    void AddCase(std::int32_t id, const QString& name);
    const std::vector<CaseRecord>& Cases() const { return cases_; }

    // The latest data-service calls, each with its request and answer texts; a command makes
    // a few.
    static constexpr std::size_t CallsKept = 16;
    void LogCall(DataServiceCallRecord record)
    {
        callLog_.push_back(std::move(record));
        KeepLatest(callLog_, CallsKept);
    }
    const std::vector<DataServiceCallRecord>& CallLog() const { return callLog_; }
    void ClearCallLog() { callLog_.clear(); }

private:
    std::shared_ptr<SimProxyIndex> index_;
    std::vector<std::shared_ptr<SimDiagram>> diagrams_;
    std::unordered_map<const Drawing*, std::shared_ptr<SimDiagram>> byDrawing_;
    std::vector<CaseRecord> cases_;
    std::vector<DataServiceCallRecord> callLog_;
};

} // namespace ct380::sim
