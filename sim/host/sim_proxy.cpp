// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "sim/host/sim_proxy.h"

#include "sim/fault_injection.h"
#include "sim/host/sim_diagram.h"
#include "sim/host/sim_engineering_item.h"
#include "sim/host/sim_host_errors.h"

namespace ct380::sim {

// Answers for one drawing object from its stored details and passes category changes on to its
// diagram. The diagram is held weakly, so a proxy does not keep it alive. SetCategory insists on a
// live diagram while Restore does without one, and both end in ChangeCategory. The committed
// category starts equal to the current one and then changes only through Commit or Restore.
// details_ must stay declared before item_ and committedCategory_, which are initialised from it.
SimProxy::SimProxy(std::weak_ptr<SimDiagram> diagram, Ref<DrawingObject> graphic,
                   ProxyDetails details)
    : diagram_(std::move(diagram)), owner_(diagram_.lock().get()), graphic_(std::move(graphic)),
      details_(std::move(details)),
      item_(std::make_shared<SimEngineeringItem>(details_.itemId, details_.itemTag,
                                                 details_.itemName, details_.itemClass)),
      committedCategory_(details_.category)
{}

std::int32_t SimProxy::Kind() const
{
    FaultInjector::Touch("ICTObject.Kind");
    return details_.kind;
}

Ref<DrawingObject> SimProxy::Graphic() const
{
    FaultInjector::Touch("ICTObject.Graphic");
    return graphic_;
}

bool SimProxy::BuildModifyRequest(QString& request, std::int32_t options)
{
    FaultInjector::Touch("ICTObject.BuildModifyRequest");
    // An item's changes reach the database through the document's update sequence, so there
    // is never a request of its own to send.
    return false;
}

QString SimProxy::Category() const
{
    FaultInjector::Touch("ICTObject.Category");
    return details_.category;
}

void SimProxy::SetCategory(const QString& category)
{
    FaultInjector::Touch("ICTObject.SetCategory");
    // Comes before the write is noted and the category moved, so a call on a closed diagram
    // changes nothing.
    LiveDiagram()->RequireWritable();
    FaultInjector::NoteWrite();
    ChangeCategory(category);
}

bool SimProxy::EditMode() const
{
    FaultInjector::Touch("ICTObject.EditMode");
    return editMode_;
}

void SimProxy::SetEditMode(bool on)
{
    FaultInjector::Touch("ICTObject.EditMode");
    editMode_ = on;
}

Ref<EngineeringItem> SimProxy::EngineeringItem() const
{
    FaultInjector::Touch("ICTObject.EngineeringItem");
    // Inside the class the bare name EngineeringItem finds this method, so the type needs its
    // namespace.
    return Ref<ct380::EngineeringItem>(item_);
}

QString SimProxy::ObjectClass() const
{
    FaultInjector::Touch("ICTObject.ObjectClass");
    return details_.objectClass;
}

QString SimProxy::LoopCode() const
{
    FaultInjector::Touch("ICTObject.LoopCode");
    return details_.loopCode;
}

std::int32_t SimProxy::ItemKind() const
{
    FaultInjector::Touch("ICTObject.ItemKind");
    // Details without an item kind answer with the kind itself: kind 3 and no item kind give 3.
    return details_.itemKind.value_or(details_.kind);
}

Ref<ICTObject> SimProxy::LabelledObject() const
{
    FaultInjector::Touch("ICTObject.LabelledObject");
    if (details_.kind != object_kind::Label)
        RaiseNotSupported();
    // The link is weak, so a label does not keep its object alive; once that is gone, the lock
    // gives a null pointer.
    return Ref<ICTObject>(details_.labelled.lock());
}

bool SimProxy::BelongsTo(const SimDiagram* diagram) const
{
    // The address alone proves nothing, since a new diagram may take the place of a destroyed one.
    // The expiry test also comes before the pointer is used, which covers a null owner matching a
    // null argument.
    return owner_ == diagram && !diagram_.expired() && !diagram->IsClosed();
}

void SimProxy::Restore(const QString& category)
{
    ChangeCategory(category);
    committedCategory_ = category;
}

void SimProxy::SetLabelled(std::shared_ptr<SimProxy> labelled)
{
    details_.labelled = std::move(labelled);
}

void SimProxy::SetSymbol(std::optional<SymbolRecord> symbol)
{
    details_.symbol = std::move(symbol);
}

std::shared_ptr<SimDiagram> SimProxy::LiveDiagram() const
{
    auto diagram = diagram_.lock();
    // Others may still hold a closed diagram, so expiry alone does not tell.
    if (!diagram || diagram->IsClosed())
        RaiseHostError(host_error::DiagramClosed,
                       QStringLiteral("The diagram of this object has been closed."));
    return diagram;
}

void SimProxy::ChangeCategory(const QString& category)
{
    // The move needs the old category, so the stored one is overwritten only afterwards. With the
    // diagram gone, just the proxy's own value changes.
    if (auto diagram = diagram_.lock())
        diagram->MoveItem(details_.category, category);
    details_.category = category;
}

} // namespace ct380::sim
