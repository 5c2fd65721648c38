// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "sim/host/sim_host_records.h"
#include "sim/host/sim_update_history.h"
#include <CT380DUDeveviduze/host/drawing.h>

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace ct380::sim {

class SimCategory;
class SimDocumentProxy;
class SimProxy;
class SimProxyIndex;

// The host's record of one diagram: its document facts, categories, represented objects, holds
// and sheet connectors, what the data service stored for it, and its undo steps. The methods
// here are the sim's own (builders, the files loader, the data service); the object model
// reaches the diagram through its proxies.
class SimDiagram final : public std::enable_shared_from_this<SimDiagram> {
public:
    SimDiagram(DiagramDetails details, Ref<ct380::Drawing> drawing,
               std::shared_ptr<SimProxyIndex> index);
    ~SimDiagram();
    SimDiagram(const SimDiagram&) = delete;
    SimDiagram& operator=(const SimDiagram&) = delete;

    // Takes the diagram out of the database: its objects leave the proxy index, and proxies a
    // command still holds raise instead of answering.
    void Close();
    bool IsClosed() const { return closed_; }

    const Ref<ct380::Drawing>& Drawing() const { return drawing_; }
    // Only through SimDatabase::AttachDrawing, which keeps its index of drawings right.
    void SetDrawing(Ref<ct380::Drawing> drawing) { drawing_ = std::move(drawing); }
    std::shared_ptr<SimDocumentProxy> DocumentProxy();

    // Document facts. CaseId is what the document proxy shows: a case set through the proxy
    // stays pending until a modify request reaches the database.
    const DiagramDetails& Details() const { return details_; }
    void SetDetails(DiagramDetails details);
    std::int32_t CaseId() const;
    std::int32_t CommittedCaseId() const { return details_.caseId; }
    bool HasPendingCase() const { return pendingCaseId_.has_value(); }
    void SetPendingCase(std::int32_t caseId);
    void CommitCase(std::int32_t caseId);

    // Categories, in the diagram's order. Adding a name that exists gives the existing one.
    std::shared_ptr<SimCategory> AddCategory(const QString& name, bool visible = true);
    std::shared_ptr<SimCategory> FindCategory(const QString& name) const;
    const std::vector<std::shared_ptr<SimCategory>>& CategoryList() const { return categories_; }
    std::int32_t ItemCountOf(const QString& category) const;
    // False when the object's category is hidden; objects without a proxy are always shown.
    bool IsShown(const DrawingObject& graphic) const;

    // Represented objects. A proxy's category is created when it is new to the diagram.
    std::shared_ptr<SimProxy> AddProxy(const Ref<DrawingObject>& graphic, ProxyDetails details);
    void RemoveProxy(const DrawingObject& graphic);
    std::shared_ptr<SimProxy> ProxyOf(const DrawingObject& graphic) const;
    const std::vector<std::shared_ptr<SimProxy>>& Proxies() const { return proxies_; }
    // Keeps the category counts right when an item changes its category.
    void MoveItem(const QString& from, const QString& to);

    void SetHold(const QString& holdId, HoldRecord hold);
    const HoldRecord* FindHold(const QString& holdId) const;
    const std::map<QString, HoldRecord>& Holds() const { return holds_; }
    void SetSheetConnector(const QString& connectorId, SheetConnectorRecord link);
    const SheetConnectorRecord* FindSheetConnector(const QString& connectorId) const;
    const std::map<QString, SheetConnectorRecord>& SheetConnectors() const
    {
        return sheetConnectors_;
    }

    // The hidden categories the data service was last told, as sent (names joined by ";").
    // Storing them shows every category that is not named and hides the ones named.
    void StoreFilteredCategories(const QString& filtered);
    const QString& FilteredCategoriesText() const { return filtered_; }
    QStringList FilteredCategories() const;

    // Modify requests the data service applied, in order.
    void RecordModifyRequest(const QString& request) { modifyRequests_ << request; }
    const QStringList& ModifyRequests() const { return modifyRequests_; }

    // The update sequence of the document proxy.
    void BeginUpdate();
    void UpdateRepresentedObject(const std::shared_ptr<SimProxy>& proxy);
    void EndUpdate();
    bool CanUndo() const { return history_.CanUndo(); }
    std::int32_t UndoDepth() const { return history_.Depth(); }
    bool Undo() { return history_.Undo(); }

    // Raises the host's error when the diagram may not be changed.
    void RequireWritable() const;

private:
    // Puts a change of the diagram's data into the drawing's open undo step.
    void RecordForUndo(std::function<void()> undo, std::function<void()> redo);

    DiagramDetails details_;
    Ref<ct380::Drawing> drawing_;
    std::shared_ptr<SimProxyIndex> index_;
    std::shared_ptr<SimDocumentProxy> documentProxy_;
    std::optional<std::int32_t> pendingCaseId_;
    std::vector<std::shared_ptr<SimCategory>> categories_;
    QHash<QString, std::shared_ptr<SimCategory>> categoryByName_;
    QHash<QString, std::int32_t> itemCounts_;
    std::vector<std::shared_ptr<SimProxy>> proxies_;
    std::map<QString, HoldRecord> holds_;
    std::map<QString, SheetConnectorRecord> sheetConnectors_;
    QString filtered_;
    QStringList modifyRequests_;
    SimUpdateHistory history_;
    bool closed_ = false;
};

} // namespace ct380::sim
