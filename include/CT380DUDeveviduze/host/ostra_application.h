// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <CT380DUDeveviduze/ct380_export.h>

#include <CT380DUDeveviduze/host/collection.h>
#include <CT380DUDeveviduze/host/drawing.h>
#include <CT380DUDeveviduze/host/engine_component.h>
#include <CT380DUDeveviduze/host/window.h>

#include <QString>

#include <cstdint>

namespace ct380 {

class ObjectSet;

/// The drawing engine's application object.
class CT380_EXPORT OstraApplication {
public:
    virtual ~OstraApplication() = default;

    /// The drawing the user works in; Nothing when none is open.
    virtual Ref<Drawing> ActiveDrawing() const { RaiseNotSupported(); }
    /// The same drawing under the name document-level code uses.
    virtual Ref<Drawing> ActiveDocument() const { RaiseNotSupported(); }
    /// Starts a command by its text (a ProgID of a command class, or an engine command text).
    virtual void StartCommand(const QString& /*commandText*/) { RaiseNotSupported(); }
    /// Carries out an engine command by number.
    virtual void RunCommand(std::int32_t /*commandNumber*/) { RaiseNotSupported(); }
    /// Whether the engine redraws as objects change.
    virtual bool ScreenUpdating() const { RaiseNotSupported(); }
    /// Stops redrawing while objects change (false) or starts it again (true).
    virtual void SetScreenUpdating(bool) { RaiseNotSupported(); }
    /// Every window of the engine, drawing windows and others.
    virtual Ref<ct380::Windows> Windows() const { RaiseNotSupported(); }
    /// The window of the active drawing.
    virtual Ref<Window> DrawingWindow() const { RaiseNotSupported(); }
    /// The engine's components.
    virtual Ref<ct380::Components> Components() const { RaiseNotSupported(); }

    /// A new, empty object set.
    virtual Ref<ObjectSet> CreateObjectSet() { RaiseNotSupported(); }
    /// The mode an object set that holds marked objects is set up with (object_set_mode).
    virtual std::int32_t ObjectSetMode() const { RaiseNotSupported(); }
    ///@{
    /// Objects the engine keeps marked for the user (highlighted), in marking order.
    virtual Ref<ct380::DrawingObjects> MarkedObjects() const { RaiseNotSupported(); }
    virtual void ClearMarkedObjects() { RaiseNotSupported(); }
    ///@}
};

namespace object_set_mode {
/// The set only collects its members.
inline constexpr std::int32_t Plain = 0;
/// The set's members are shown highlighted while the set lives.
inline constexpr std::int32_t Highlight = 1;
} // namespace object_set_mode

/// A set of drawing objects that the engine keeps while it lives. Setup chooses the mode; with
/// keep True the set holds on to members that are deleted from the sheet meanwhile.
class CT380_EXPORT ObjectSet : public Collection<DrawingObject> {
public:
    /// Chooses the set's mode (an object_set_mode value) and whether it keeps members deleted from
    /// the sheet.
    virtual void Setup(std::int32_t /*mode*/, bool /*keep*/) { RaiseNotSupported(); }
    /// Adds the object to the set.
    virtual void Add(const Ref<DrawingObject>& /*object*/) { RaiseNotSupported(); }
};

} // namespace ct380
