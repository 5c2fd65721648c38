#pragma once

#include "ct380_export.h"

#include "host/com_error.h"
#include "host/error_reporter.h"
#include "host/ref.h"

#include <QString>

#include <functional>

namespace ct380 {

// Every report passes these as Style and the two reserved arguments.
inline constexpr std::int32_t ReportStyle = 48;

// The process's one error reporter, created on first use: through the factory the host
// installed, or a reporter that writes each report as one line to the log.
CT380_EXPORT Ref<ErrorReporter> TheErrorReporter() noexcept;
CT380_EXPORT void SetErrorReporterFactory(std::function<Ref<ErrorReporter>()> factory);
// Drops the current reporter so the next use creates one again (hosts and tests that swap it).
CT380_EXPORT void ResetErrorReporter() noexcept;

// Reports an error under the procedure text given. Never throws.
CT380_EXPORT void ReportError(const ComError& error, const QString& procedure) noexcept;
// Reports the exception being handled; call only inside a catch block.
CT380_EXPORT void ReportCurrentException(const QString& procedure) noexcept;
// The exception being handled, as the error a report carries; call only inside a catch block.
CT380_EXPORT ComError CurrentError() noexcept;

CT380_EXPORT void TraceProcedure(const QString& procedure) noexcept;

// ModulePrefix followed by the procedure name: the procedure text of command classes, forms
// and the classification procedures.
CT380_EXPORT QString PrefixedProcedure(const QString& name);

// Runs body; any error is reported under procedure and the call returns false.
template <class Body> bool ReportErrors(const QString& procedure, Body&& body) noexcept
{
    try {
        body();
        return true;
    } catch (...) {
        ReportCurrentException(procedure);
        return false;
    }
}

// ReportErrors under ModulePrefix + name.
template <class Body> bool ReportErrorsPrefixed(const QString& name, Body&& body) noexcept
{
    try {
        body();
        return true;
    } catch (...) {
        QString procedure;
        try {
            procedure = PrefixedProcedure(name);
        } catch (...) {
        }
        ReportCurrentException(procedure);
        return false;
    }
}

// For clean-up steps that must not stop half-way: any error is dropped.
template <class Body> void IgnoreErrors(Body&& body) noexcept
{
    try {
        body();
    } catch (...) {
    }
}

} // namespace ct380
