// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <CT380DUDeveviduze/ct380_export.h>

#include <CT380DUDeveviduze/host/categories.h>
#include <CT380DUDeveviduze/host/com_error.h>
#include <CT380DUDeveviduze/host/ict_object.h>
#include <CT380DUDeveviduze/host/ref.h>

#include <QString>
#include <QStringList>

#include <cstdint>

namespace ct380 {

/// The document's update interface: represented objects are written back between BeginUpdate
/// and EndUpdate, which the host keeps as one undoable step.
class CT380_EXPORT DocumentUpdate {
public:
    virtual ~DocumentUpdate() = default;

    /// Starts a run of changes to the represented objects, written by EndUpdate.
    virtual void BeginUpdate() { RaiseNotSupported(); }
    /// Writes the proxy's current state to the database; true when it was written.
    virtual bool UpdateRepresentedObject(const Ref<ICTObject>&) { RaiseNotSupported(); }
    /// Ends the run of changes BeginUpdate started.
    virtual void EndUpdate() { RaiseNotSupported(); }
    /// Whether the last change can be undone.
    virtual bool CanUndo() const { RaiseNotSupported(); }
};

/// The proxy of a drawing (Kind 0), with its update interface.
class CT380_EXPORT DocumentProxy : public ICTObject, public DocumentUpdate {
public:
    /// Whether the drawing is linked to a diagram of the database.
    virtual bool IsLinked() const { RaiseNotSupported(); }
    /// The document's name.
    virtual QString Name() const { RaiseNotSupported(); }
    /// The document status as the decimal text of its number.
    virtual QString RevisionStatus() const { RaiseNotSupported(); }
    /// The id of the document's case.
    virtual std::int32_t CaseId() const { RaiseNotSupported(); }
    /// Sets the id of the document's case.
    virtual void SetCaseId(std::int32_t) { RaiseNotSupported(); }
    /// Whether the document may not be changed.
    virtual bool IsReadOnly() const { RaiseNotSupported(); }
    /// The key of the template the diagram was made from.
    virtual QString TemplateKey() const { RaiseNotSupported(); }
    /// Fills names with the categories the diagram shows by default.
    virtual void GetDefaultCategories(QStringList& /*names*/) { RaiseNotSupported(); }
    /// Fills categories with every category of the diagram, in the diagram's order.
    virtual void GetCategories(Categories& /*categories*/) { RaiseNotSupported(); }
    /// The identifier of the diagram in the database; empty for a drawing that is not linked.
    virtual QString DiagramIdentifier() const { RaiseNotSupported(); }
};

} // namespace ct380
