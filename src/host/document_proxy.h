#pragma once

#include "host/com_error.h"
#include "host/ict_object.h"
#include "host/ref.h"

#include <QString>

#include <cstdint>

namespace ct380 {

class Categories;

// The proxy of the active drawing.
class DocumentProxy : public ICTObject {
public:
    virtual bool IsLinked() const { RaiseNotSupported(); }
    virtual QString Name() const { RaiseNotSupported(); }
    virtual QString RevisionStatus() const { RaiseNotSupported(); }
    virtual QString CaseId() const { RaiseNotSupported(); }
    virtual void SetCaseId(const QString&) { RaiseNotSupported(); }
    virtual bool IsReadOnly() const { RaiseNotSupported(); }
    virtual QString TemplateKey() const { RaiseNotSupported(); }
    virtual Ref<Categories> GetDefaultCategories() { RaiseNotSupported(); }
    virtual Ref<Categories> GetCategories() { RaiseNotSupported(); }
    virtual QString DiagramIdentifier() const { RaiseNotSupported(); }
};

// The document's update interface: a represented object is written back between BeginUpdate
// and EndUpdate, which the host keeps as one undoable step.
class DocumentUpdate {
public:
    virtual ~DocumentUpdate() = default;

    virtual void BeginUpdate() { RaiseNotSupported(); }
    virtual void UpdateRepresentedObject(const Ref<ICTObject>&) { RaiseNotSupported(); }
    virtual void EndUpdate() { RaiseNotSupported(); }
    virtual bool CanUndo() const { RaiseNotSupported(); }
};

} // namespace ct380
