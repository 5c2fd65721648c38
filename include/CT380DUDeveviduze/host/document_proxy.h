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

// The document's update interface: represented objects are written back between BeginUpdate
// and EndUpdate, which the host keeps as one undoable step.
class CT380_EXPORT DocumentUpdate {
public:
    virtual ~DocumentUpdate() = default;

    virtual void BeginUpdate() { RaiseNotSupported(); }
    // Writes the proxy's current state to the database; true when it was written.
    virtual bool UpdateRepresentedObject(const Ref<ICTObject>&) { RaiseNotSupported(); }
    virtual void EndUpdate() { RaiseNotSupported(); }
    virtual bool CanUndo() const { RaiseNotSupported(); }
};

// The proxy of a drawing (Kind 0), with its update interface.
class CT380_EXPORT DocumentProxy : public ICTObject, public DocumentUpdate {
public:
    virtual bool IsLinked() const { RaiseNotSupported(); }
    virtual QString Name() const { RaiseNotSupported(); }
    // The document status as the decimal text of its number.
    virtual QString RevisionStatus() const { RaiseNotSupported(); }
    virtual std::int32_t CaseId() const { RaiseNotSupported(); }
    virtual void SetCaseId(std::int32_t) { RaiseNotSupported(); }
    virtual bool IsReadOnly() const { RaiseNotSupported(); }
    // The key of the template the diagram was made from.
    virtual QString TemplateKey() const { RaiseNotSupported(); }
    // Fills names with the categories the diagram shows by default.
    virtual void GetDefaultCategories(QStringList& /*names*/) { RaiseNotSupported(); }
    // Fills categories with every category of the diagram, in the diagram's order.
    virtual void GetCategories(Categories& /*categories*/) { RaiseNotSupported(); }
    virtual QString DiagramIdentifier() const { RaiseNotSupported(); }
};

} // namespace ct380
