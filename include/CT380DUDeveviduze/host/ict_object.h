// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <CT380DUDeveviduze/ct380_export.h>

#include <CT380DUDeveviduze/host/com_error.h>
#include <CT380DUDeveviduze/host/drawing_object.h>
#include <CT380DUDeveviduze/host/menu_control.h>
#include <CT380DUDeveviduze/host/ref.h>

#include <QString>

#include <cstdint>

namespace ct380 {

/// The engineering item behind an annotation proxy.
class CT380_EXPORT EngineeringItem {
public:
    virtual ~EngineeringItem() = default;

    /// The item's identifier in the database.
    virtual QString ItemId() const { RaiseNotSupported(); }
    /// The item's tag.
    virtual QString ItemTag() const { RaiseNotSupported(); }
    /// The item's name.
    virtual QString ItemName() const { RaiseNotSupported(); }
    /// The item's class.
    virtual QString ItemClass() const { RaiseNotSupported(); }
};

/// The proxy of a represented (engineering) object, or of the document (Kind 0). The
/// annotation and label views are members of the same object: a proxy that is not of that
/// view raises 438.
class CT380_EXPORT ICTObject {
public:
    virtual ~ICTObject() = default;

    /// The kind of represented object.
    virtual std::int32_t Kind() const { RaiseNotSupported(); }
    /// The drawing object that shows the item.
    virtual Ref<DrawingObject> Graphic() const { RaiseNotSupported(); }
    /// Fills request with the modify request that writes the object's pending changes back;
    /// false when there is nothing to send.
    virtual bool BuildModifyRequest(QString& /*request*/, std::int32_t /*options*/)
    {
        RaiseNotSupported();
    }

    ///@{
    /// Annotation view.
    virtual QString Category() const { RaiseNotSupported(); }
    virtual void SetCategory(const QString&) { RaiseNotSupported(); }
    virtual bool EditMode() const { RaiseNotSupported(); }
    virtual void SetEditMode(bool) { RaiseNotSupported(); }
    virtual Ref<ct380::EngineeringItem> EngineeringItem() const { RaiseNotSupported(); }
    virtual QString ObjectClass() const { RaiseNotSupported(); }
    ///@}
    /// One character per loop (central, local, field) of an instrument.
    virtual QString LoopCode() const { RaiseNotSupported(); }
    /// The Kind of the item itself (2 equipment, 3 connector, ...).
    virtual std::int32_t ItemKind() const { RaiseNotSupported(); }

    /// Label view: the annotation proxy of the object the label reports, or Nothing.
    virtual Ref<ICTObject> LabelledObject() const { RaiseNotSupported(); }
};

/// Offered by objects that extend the context menu themselves; asked for with QueryInterface.
class CT380_EXPORT ICTContextMenu {
public:
    virtual ~ICTContextMenu() = default;
    /// Called with the menu control once the standard items are in its popup band; may add,
    /// change or remove tools.
    virtual void BuildMenu(MenuControl& /*menu*/) { RaiseNotSupported(); }
    /// Carries out the chosen tool instead of the library.
    virtual void ExecuteTool(std::int32_t /*toolId*/) { RaiseNotSupported(); }
};

} // namespace ct380
