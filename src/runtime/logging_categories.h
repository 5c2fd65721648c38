// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <QLoggingCategory>

// The library's warnings go through these categories, so a host can filter them by name
// ("ct380.kit.warning=false"); docs/host-integration.md lists them.
namespace ct380 {

// Error reports written to the log when no host reporter takes them.
Q_DECLARE_LOGGING_CATEGORY(lcErrors)
// Errors that escape a form's event handler and reach the kit's boundary.
Q_DECLARE_LOGGING_CATEGORY(lcKit)

} // namespace ct380
