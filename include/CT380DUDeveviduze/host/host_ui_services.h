// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <CT380DUDeveviduze/ct380_export.h>

#include <CT380DUDeveviduze/host/com_error.h>

#include <QString>

namespace ct380 {

/// What the host's user interface offers to commands beyond the drawing.
class CT380_EXPORT HostUIServices {
public:
    virtual ~HostUIServices() = default;

    /// Opens another diagram of the same folder. The text is the diagram's identifier, a space
    /// and the open mode (1: open it and make it the active drawing).
    virtual void OpenDiagram(const QString& /*identifierAndMode*/) { RaiseNotSupported(); }
};

} // namespace ct380
