// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <CT380DUDeveviduze/ct380_export.h>

#include <CT380DUDeveviduze/host/com_error.h>
#include <CT380DUDeveviduze/host/dash_pattern.h>
#include <CT380DUDeveviduze/host/ref.h>

#include <QString>

#include <cstdint>

namespace ct380 {

/// The line format of an object, or one of the drawing's named styles. Width is in metres, Color
/// an engine colour (NoColour for none); Pattern is Nothing for a continuous line.
class CT380_EXPORT LinearStyle {
public:
    virtual ~LinearStyle() = default;

    /// The style's name; empty for an object's own style.
    virtual QString Name() const { RaiseNotSupported(); }
    /// The line colour (an engine colour).
    virtual std::int32_t Color() const { RaiseNotSupported(); }
    /// Sets the line colour (an engine colour).
    virtual void SetColor(std::int32_t) { RaiseNotSupported(); }
    /// The line width.
    virtual double Width() const { RaiseNotSupported(); }
    /// Sets the line width.
    virtual void SetWidth(double) { RaiseNotSupported(); }
    /// The dash pattern; Nothing for a continuous line.
    virtual Ref<DashPattern> Pattern() const { RaiseNotSupported(); }
    /// Sets the dash pattern; Nothing for a continuous line.
    virtual void SetPattern(const Ref<DashPattern>&) { RaiseNotSupported(); }
    /// Whether the style may be changed.
    virtual bool Modifiable() const { RaiseNotSupported(); }
};

} // namespace ct380
