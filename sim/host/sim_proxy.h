// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "sim/host/sim_host_records.h"
#include <CT380DUDeveviduze/host/ict_object.h>

#include <memory>

namespace ct380::sim {

class SimDiagram;
class SimEngineeringItem;

// The proxy of a represented object of Kind 1 to 11. Every kind offers the annotation view;
// only labels (Kind 5) offer the label view. The proxy keeps its graphic alive, so the graphic's
// address stays a valid key of the proxy index.
class SimProxy : public ICTObject {
public:
    SimProxy(std::weak_ptr<SimDiagram> diagram, Ref<DrawingObject> graphic, ProxyDetails details);

    std::int32_t Kind() const override;
    Ref<DrawingObject> Graphic() const override;
    bool BuildModifyRequest(QString& request, std::int32_t options) override;

    QString Category() const override;
    void SetCategory(const QString& category) override;
    bool EditMode() const override;
    void SetEditMode(bool on) override;
    Ref<ct380::EngineeringItem> EngineeringItem() const override;
    QString ObjectClass() const override;
    QString LoopCode() const override;
    std::int32_t ItemKind() const override;

    Ref<ICTObject> LabelledObject() const override;

    // For builders, the files loader and the diagram's own bookkeeping; not counted as calls.
    const ProxyDetails& Details() const { return details_; }
    const Ref<DrawingObject>& SimGraphic() const { return graphic_; }
    bool BelongsTo(const SimDiagram* diagram) const;
    // Empty once the diagram has been closed.
    std::shared_ptr<SimDiagram> Diagram() const { return diagram_.lock(); }
    bool IsInEditMode() const { return editMode_; }
    // The category as the database holds it since the last write-back.
    const QString& CommittedCategory() const { return committedCategory_; }
    void Commit() { committedCategory_ = details_.category; }
    // Puts the object back to a state the database held before (undo).
    void Restore(const QString& category);
    void SetLabelled(std::shared_ptr<SimProxy> labelled);
    void SetSymbol(std::optional<SymbolRecord> symbol);

private:
    std::shared_ptr<SimDiagram> LiveDiagram() const;
    void ChangeCategory(const QString& category);

    std::weak_ptr<SimDiagram> diagram_;
    // Identity of the diagram, compared without taking ownership.
    const SimDiagram* owner_;
    Ref<DrawingObject> graphic_;
    ProxyDetails details_;
    std::shared_ptr<SimEngineeringItem> item_;
    QString committedCategory_;
    bool editMode_ = false;
};

} // namespace ct380::sim
