// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <CT380DUDeveviduze/ct380_export.h>

#include <CT380DUDeveviduze/host/collection.h>
#include <CT380DUDeveviduze/host/engine_object.h>

#include <cstdint>

namespace ct380 {

// Values of a window's WindowState.
namespace window_state {
inline constexpr std::int32_t Normal = 0;
inline constexpr std::int32_t Minimized = 1;
inline constexpr std::int32_t Maximized = 2;
} // namespace window_state

// A window of the engine. Drawing windows report ObjectTypeDrawingWindow as their Type. Width and
// Height are in the window's own units, screen pixels.
class CT380_EXPORT Window : public EngineObject {
public:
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
