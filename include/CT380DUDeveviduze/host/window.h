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

/// A window of the engine. Drawing windows report ObjectTypeDrawingWindow as their Type. Width and
/// Height are in the window's own units, screen pixels.
class CT380_EXPORT Window : public EngineObject {
public:
    /// Whether the window is normal, minimised or maximised (a window state value).
    virtual std::int32_t WindowState() const { RaiseNotSupported(); }
    /// Makes the window normal, minimised or maximised (a window state value).
    virtual void SetWindowState(std::int32_t) { RaiseNotSupported(); }
    /// The window's width.
    virtual double Width() const { RaiseNotSupported(); }
    /// Sets the window's width.
    virtual void SetWidth(double) { RaiseNotSupported(); }
    /// The window's height.
    virtual double Height() const { RaiseNotSupported(); }
    /// Sets the window's height.
    virtual void SetHeight(double) { RaiseNotSupported(); }
    /// Redraws the window.
    virtual void Repaint() { RaiseNotSupported(); }
};

using Windows = Collection<Window>;

} // namespace ct380
