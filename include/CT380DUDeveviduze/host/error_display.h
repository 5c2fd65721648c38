// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <CT380DUDeveviduze/ct380_export.h>

#include <CT380DUDeveviduze/host/com_error.h>

#include <QString>

#include <cstdint>
#include <optional>

namespace ct380 {

/// The host's window for a failure the user must see, with the technical detail beside the
/// message. Created new when needed (ICTPFD's NewErrorDisplay).
class CT380_EXPORT ErrorDisplay {
public:
    virtual ~ErrorDisplay() = default;

    /// title left out: the host's own title. options 0: the plain display.
    virtual void ShowError(const QString& /*detail*/, const QString& /*message*/,
                           const std::optional<QString>& /*title*/, std::int32_t /*options*/)
    {
        RaiseNotSupported();
    }
};

} // namespace ct380
