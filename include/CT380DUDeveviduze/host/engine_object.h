// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <CT380DUDeveviduze/ct380_export.h>

#include <CT380DUDeveviduze/host/com_error.h>

#include <cstdint>

namespace ct380 {

/// What every object of the engine's object model answers: its Type code. Drawings, drawing
/// objects and windows share it, so a command can hold "the object the menu is for" whether that
/// is a drawing object or the drawing itself and read its Type either way. It is the first base
/// of each, so an object and its EngineObject view share one address (Ref::Is compares those).
class CT380_EXPORT EngineObject {
public:
    virtual ~EngineObject() = default;

    /// The kind of object (an object_type value).
    virtual std::int32_t Type() const { RaiseNotSupported(); }
};

} // namespace ct380
