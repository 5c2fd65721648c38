#pragma once

#include "host/collection.h"
#include "host/drawing.h"
#include "host/window.h"

#include <QString>

#include <cstdint>

namespace ct380 {

class Component;
class ObjectSet;
using Components = Collection<Component>;

// The drawing engine's application object.
class OstraApplication {
public:
    virtual ~OstraApplication() = default;

    virtual Ref<Drawing> ActiveDrawing() const { RaiseNotSupported(); }
    // Starts a command by its text (a ProgID of a command class, or an engine command text).
    virtual void StartCommand(const QString& commandText) { RaiseNotSupported(); }
    // Carries out an engine command by number.
    virtual void RunCommand(std::int32_t commandNumber) { RaiseNotSupported(); }
    virtual bool ScreenUpdating() const { RaiseNotSupported(); }
    virtual void SetScreenUpdating(bool) { RaiseNotSupported(); }
    virtual Ref<ct380::Windows> Windows() const { RaiseNotSupported(); }
    // The window of the active drawing.
    virtual Ref<Window> DrawingWindow() const { RaiseNotSupported(); }
    virtual Ref<ct380::Components> Components() const { RaiseNotSupported(); }

    virtual Ref<ObjectSet> CreateObjectSet() { RaiseNotSupported(); }
    virtual std::int32_t ObjectSetMode() const { RaiseNotSupported(); }
    virtual Ref<ct380::DrawingObjects> MarkedObjects() const { RaiseNotSupported(); }
    virtual void ClearMarkedObjects() { RaiseNotSupported(); }
};

// A set of drawing objects that the engine keeps marked while it is set up.
class ObjectSet : public Collection<DrawingObject> {
public:
    virtual void Setup(std::int32_t mode, bool keep) { RaiseNotSupported(); }
    virtual void Add(const Ref<DrawingObject>& object) { RaiseNotSupported(); }
};

} // namespace ct380
