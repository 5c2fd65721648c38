// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <CT380DUDeveviduze/ct380_export.h>

#include <QString>

#include <exception>
#include <functional>

namespace ct380 {

using UnhandledErrorHook = std::function<void(const std::exception& error, const QString& where)>;

/// Installs the one receiver, process-wide, of errors that escape an event handler. An empty
/// hook restores the default, which logs a warning. Returns the hook it replaces.
CT380_EXPORT UnhandledErrorHook SetUnhandledErrorHook(UnhandledErrorHook hook);

} // namespace ct380
