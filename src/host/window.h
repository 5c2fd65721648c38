#pragma once

#include "host/collection.h"

#include <cstdint>

namespace ct380 {

// A window of the engine. Drawing windows report ObjectTypeDrawingWindow as their Type.
class Window {
public:
    virtual ~Window() = default;

    virtual std::int32_t Type() const { RaiseNotSupported(); }
    virtual std::int32_t WindowState() const { RaiseNotSupported(); }
    virtual void SetWindowState(std::int32_t) { RaiseNotSupported(); }
    virtual double Width() const { RaiseNotSupported(); }
    virtual void SetWidth(double) { RaiseNotSupported(); }
    virtual double Height() const { RaiseNotSupported(); }
    virtual void SetHeight(double) { RaiseNotSupported(); }
    virtual void Repaint() { RaiseNotSupported(); }
};

using Windows = Collection<Window>;

} // namespace ct380
