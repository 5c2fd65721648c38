// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <CT380DUDeveviduze/ct380_export.h>

#include <CT380DUDeveviduze/host/com_error.h>

#include <QString>

namespace ct380 {

/// A named dash pattern of a drawing ("Dash", "Chain", ...).
class CT380_EXPORT DashPattern {
public:
    virtual ~DashPattern() = default;

    /// The pattern's name, by which line styles and borders name it.
    virtual QString Name() const { RaiseNotSupported(); }
};

} // namespace ct380
