// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <CT380DUDeveviduze/ct380_export.h>

#include <CT380DUDeveviduze/host/com_error.h>
#include <CT380DUDeveviduze/host/error_reporter.h>
#include <CT380DUDeveviduze/host/ref.h>

#include <QString>

#include <functional>

namespace ct380 {

/// The process's one error reporter, created on first use: through the factory the host
/// installed, or a reporter that writes each report as one line to the log.
CT380_EXPORT Ref<ErrorReporter> TheErrorReporter() noexcept;
/// Installs the factory that makes the process's error reporter; an empty one restores the
/// reporter that writes to the log. Call it before the first command runs.
CT380_EXPORT void SetErrorReporterFactory(std::function<Ref<ErrorReporter>()> factory);

/// Reports an error under the procedure text given, as the library reports its own. Never
/// throws.
CT380_EXPORT void ReportError(const ComError& error, const QString& procedure) noexcept;
/// The exception being handled, as the error a report carries; call only inside a catch
/// block.
CT380_EXPORT ComError CurrentError() noexcept;

/// Hands the procedure name to the error reporter's TraceProcedure. Never throws.
CT380_EXPORT void TraceProcedure(const QString& procedure) noexcept;

} // namespace ct380
