#pragma once

#include "host/com_error.h"
#include "host/drawing_object.h"
#include "host/ref.h"

#include <QString>

#include <cstdint>

namespace ct380 {

// The engineering item behind an annotation proxy.
class EngineeringItem {
public:
    virtual ~EngineeringItem() = default;

    virtual QString ItemId() const { RaiseNotSupported(); }
    virtual QString ItemTag() const { RaiseNotSupported(); }
    virtual QString ItemName() const { RaiseNotSupported(); }
    virtual QString ItemClass() const { RaiseNotSupported(); }
};

// The proxy of a represented (engineering) object, or of the document (Kind 0). The
// annotation and label views are members of the same object: a proxy that is not of that
// view raises 438.
class ICTObject {
public:
    virtual ~ICTObject() = default;

    virtual std::int32_t Kind() const { RaiseNotSupported(); }
    virtual Ref<DrawingObject> Graphic() const { RaiseNotSupported(); }
    virtual QString BuildModifyRequest() { RaiseNotSupported(); }

    // Annotation view.
    virtual QString Category() const { RaiseNotSupported(); }
    virtual void SetCategory(const QString&) { RaiseNotSupported(); }
    virtual bool EditMode() const { RaiseNotSupported(); }
    virtual void SetEditMode(bool) { RaiseNotSupported(); }
    virtual Ref<ct380::EngineeringItem> EngineeringItem() const { RaiseNotSupported(); }
    virtual QString ObjectClass() const { RaiseNotSupported(); }
    virtual QString LoopCode() const { RaiseNotSupported(); }
    virtual std::int32_t ItemKind() const { RaiseNotSupported(); }

    // Label view.
    virtual Ref<ICTObject> LabelledObject() const { RaiseNotSupported(); }
};

class MenuBand;

// Offered by objects that extend the context menu themselves; asked for with QueryInterface.
class ICTContextMenu {
public:
    virtual ~ICTContextMenu() = default;
    virtual void BuildMenu(MenuBand& band) = 0;
    virtual void ExecuteTool(std::int32_t toolId) = 0;
};

} // namespace ct380
