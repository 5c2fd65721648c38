// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "sim/host/sim_diagram.h"

#include "sim/engine/sim_drawing.h"
#include "sim/host/sim_category.h"
#include "sim/host/sim_document_proxy.h"
#include "sim/host/sim_host_errors.h"
#include "sim/host/sim_menu_extending_proxy.h"
#include "sim/host/sim_proxy.h"
#include "sim/host/sim_proxy_index.h"

#include <algorithm>
#include <functional>

namespace ct380::sim {
namespace {

// Keeps one diagram's state consistent: its details and pending case, its categories with their
// item counts, and the proxies that stand for graphics. Proxies live in the diagram's own list and
// in an index shared with other diagrams, so adding and removing touch both, along with the
// counts. Changes to the filter text or to a proxy's committed category are also written to the
// drawing's undo stack while that is recording. Proxy updates must run between BeginUpdate, which
// refuses a read-only diagram, and EndUpdate.
const QChar FilteredSeparator = QLatin1Char(';');

// A change of the diagram's own data, undone and redone with the engine's step of the command
// that made it, so that undo puts the whole diagram back.
class DiagramChange final : public UndoableChange {
public:
    // Both callbacks are called without a check, so neither may be empty.
    DiagramChange(std::function<void()> undo, std::function<void()> redo)
        : undo_(std::move(undo)), redo_(std::move(redo))
    {}
    void Undo() override { undo_(); }
    void Redo() override { redo_(); }

private:
    std::function<void()> undo_;
    std::function<void()> redo_;
};

} // namespace

SimDiagram::SimDiagram(DiagramDetails details, Ref<ct380::Drawing> drawing,
                       std::shared_ptr<SimProxyIndex> index)
    : details_(std::move(details)), drawing_(std::move(drawing)), index_(std::move(index))
{}

SimDiagram::~SimDiagram()
{
    Close();
}

void SimDiagram::Close()
{
    // Only the shared index is cleaned; proxies_ keeps its entries, so the list can still be
    // walked after closing.
    for (const auto& proxy : proxies_)
        index_->Remove(proxy->SimGraphic().get(), proxy.get());
    // SimDocumentProxy tests this flag on each access, so a closed diagram raises there even while
    // something still owns it.
    closed_ = true;
}

std::shared_ptr<SimDocumentProxy> SimDiagram::DocumentProxy()
{
    // Created on first use because weak_from_this gives an empty pointer until a shared_ptr owns
    // the diagram, which is not yet so in the constructor. Later calls return the same proxy.
    if (!documentProxy_)
        documentProxy_ = std::make_shared<SimDocumentProxy>(weak_from_this());
    return documentProxy_;
}

void SimDiagram::SetDetails(DiagramDetails details)
{
    details_ = std::move(details);
    // The new details bring their own case, so a pending one set against the old details is
    // dropped.
    pendingCaseId_.reset();
}

std::int32_t SimDiagram::CaseId() const
{
    return pendingCaseId_.value_or(details_.caseId);
}

void SimDiagram::SetPendingCase(std::int32_t caseId)
{
    // Choosing the committed case again cancels the pending one. With case 3 committed, setting 5
    // leaves 5 pending, and setting 3 then clears it, so no modify request is built.
    if (caseId == details_.caseId)
        pendingCaseId_.reset();
    else
        pendingCaseId_ = caseId;
}

void SimDiagram::CommitCase(std::int32_t caseId)
{
    details_.caseId = caseId;
    // Without this reset the old pending value would go on hiding the case just committed.
    pendingCaseId_.reset();
}

std::shared_ptr<SimCategory> SimDiagram::AddCategory(const QString& name, bool visible)
{
    // An existing category is returned as it is; the visible argument does not change it.
    if (auto existing = FindCategory(name))
        return existing;
    auto category = std::make_shared<SimCategory>(weak_from_this(), name, visible);
    // The vector keeps the order and the hash serves lookups by name, so a new category has to
    // enter both.
    categories_.push_back(category);
    categoryByName_.insert(name, category);
    return category;
}

std::shared_ptr<SimCategory> SimDiagram::FindCategory(const QString& name) const
{
    return categoryByName_.value(name);
}

std::int32_t SimDiagram::ItemCountOf(const QString& category) const
{
    // An unknown name gives 0, and value() adds no entry to the hash.
    return itemCounts_.value(category);
}

bool SimDiagram::IsShown(const DrawingObject& graphic) const
{
    const auto proxy = ProxyOf(graphic);
    if (!proxy)
        return true;
    const auto category = FindCategory(proxy->Details().category);
    // A proxy with an empty category name has no SimCategory made for it by AddProxy, so a failed
    // lookup counts as shown.
    return !category || category->IsVisible();
}

std::shared_ptr<SimProxy> SimDiagram::AddProxy(const Ref<DrawingObject>& graphic,
                                               ProxyDetails details)
{
    if (!graphic)
        RaiseError(error_number::ObjectVariableNotSet);
    // A graphic has at most one proxy on this diagram, so an earlier one goes first. Adding a
    // graphic again under "Default" takes that count from 1 to 0 and back to 1.
    RemoveProxy(*graphic);
    if (!details.category.isEmpty())
        AddCategory(details.category);
    // Copied now because details is moved into the proxy below, while the count still needs the
    // name.
    const QString category = details.category;
    std::shared_ptr<SimProxy> proxy;
    if (details.extendsMenu)
        proxy =
            std::make_shared<SimMenuExtendingProxy>(weak_from_this(), graphic, std::move(details));
    else
        proxy = std::make_shared<SimProxy>(weak_from_this(), graphic, std::move(details));
    proxies_.push_back(proxy);
    index_->Add(graphic.get(), proxy);
    ++itemCounts_[category];
    return proxy;
}

void SimDiagram::RemoveProxy(const DrawingObject& graphic)
{
    const auto proxy = ProxyOf(graphic);
    if (!proxy)
        return;
    // The local shared pointer keeps the proxy alive through the count, the index and the list,
    // whichever of them drops it first.
    --itemCounts_[proxy->Details().category];
    index_->Remove(&graphic, proxy.get());
    proxies_.erase(std::ranges::find(proxies_, proxy));
}

std::shared_ptr<SimProxy> SimDiagram::ProxyOf(const DrawingObject& graphic) const
{
    // The index spans every diagram of the database.
    auto proxy = index_->Find(&graphic);
    // A proxy of another diagram counts as none here, so RemoveProxy cannot take it out and
    // IsShown ignores its category.
    return proxy && proxy->BelongsTo(this) ? proxy : nullptr;
}

void SimDiagram::MoveItem(const QString& from, const QString& to)
{
    if (from == to)
        return;
    // Only the counts and the category list change here; the item's own category is left to the
    // caller.
    --itemCounts_[from];
    ++itemCounts_[to];
    if (!to.isEmpty())
        AddCategory(to);
}

void SimDiagram::SetHold(const QString& holdId, HoldRecord hold)
{
    holds_[holdId] = std::move(hold);
}

const HoldRecord* SimDiagram::FindHold(const QString& holdId) const
{
    // The pointer returned leads into the map: storing the same id again overwrites the record
    // behind it, while adding other ids leaves it valid.
    const auto it = holds_.find(holdId);
    return it == holds_.end() ? nullptr : &it->second;
}

void SimDiagram::SetSheetConnector(const QString& connectorId, SheetConnectorRecord link)
{
    sheetConnectors_[connectorId] = std::move(link);
}

const SheetConnectorRecord* SimDiagram::FindSheetConnector(const QString& connectorId) const
{
    const auto it = sheetConnectors_.find(connectorId);
    return it == sheetConnectors_.end() ? nullptr : &it->second;
}

void SimDiagram::StoreFilteredCategories(const QString& filtered)
{
    // An unchanged text records no undo step, but the visibility below is still applied again,
    // which resets categories that were shown or hidden by other means.
    if (filtered != filtered_) {
        // Held weakly because the step ends up in the undo stack of the drawing this diagram
        // refers to; a strong pointer there could keep the diagram alive.
        const std::weak_ptr<SimDiagram> self = weak_from_this();
        const auto store = [self](const QString& text) {
            if (const auto diagram = self.lock())
                diagram->StoreFilteredCategories(text);
        };
        RecordForUndo([store, before = filtered_] { store(before); },
                      [store, filtered] { store(filtered); });
    }
    filtered_ = filtered;
    const QStringList hidden = FilteredCategories();
    // With "A;B" stored, A and B are hidden and every other category is shown; an empty text shows
    // them all.
    for (const auto& category : categories_)
        category->Show(!hidden.contains(category->Name()));
}

QStringList SimDiagram::FilteredCategories() const
{
    // Splitting an empty string would give a list with one empty name, so that case returns an
    // empty list.
    return filtered_.isEmpty() ? QStringList{} : filtered_.split(FilteredSeparator);
}

void SimDiagram::BeginUpdate()
{
    RequireWritable();
    history_.Begin();
}

void SimDiagram::UpdateRepresentedObject(const std::shared_ptr<SimProxy>& proxy)
{
    if (!history_.IsOpen())
        RaiseHostError(host_error::UpdateSequence,
                       QStringLiteral("UpdateRepresentedObject was called outside "
                                      "BeginUpdate and EndUpdate."));
    if (!proxy || !proxy->BelongsTo(this))
        RaiseHostError(host_error::WrongDiagram,
                       QStringLiteral("The object is not represented on this diagram."));
    // Read before Commit, which may replace the committed category; the comparison below and the
    // undo step both need the old value.
    const QString before = proxy->CommittedCategory();
    history_.Record(proxy);
    proxy->Commit();
    if (before != proxy->CommittedCategory())
        RecordForUndo([proxy, before] { proxy->Restore(before); },
                      [proxy, after = proxy->CommittedCategory()] { proxy->Restore(after); });
}

void SimDiagram::RecordForUndo(std::function<void()> undo, std::function<void()> redo)
{
    // The cast gives null when there is no drawing or it is not a SimDrawing; the change then
    // stands without an undo step, as it does when no step is recording.
    const auto drawing = std::dynamic_pointer_cast<SimDrawing>(drawing_.shared());
    if (drawing && drawing->UndoStack().IsRecording())
        drawing->UndoStack().Record(
            std::make_unique<DiagramChange>(std::move(undo), std::move(redo)));
}

void SimDiagram::EndUpdate()
{
    if (!history_.IsOpen())
        RaiseHostError(host_error::UpdateSequence,
                       QStringLiteral("EndUpdate was called without BeginUpdate."));
    history_.End();
}

void SimDiagram::RequireWritable() const
{
    if (details_.readOnly)
        RaiseHostError(host_error::ReadOnlyDiagram,
                       QStringLiteral("The diagram \"%1\" is read-only.").arg(details_.name));
}

} // namespace ct380::sim
