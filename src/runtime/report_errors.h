// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <CT380DUDeveviduze/runtime/error_reporting.h>

#include <QString>

#include <optional>
#include <utility>

// How the library's own procedures catch and report their errors: the rules and the
// error-catching wrappers. The reports themselves go through the public error_reporting.h.
namespace ct380 {

// Every report passes these as Style and the two reserved arguments.
inline constexpr std::int32_t ReportStyle = 48;

// ModulePrefix followed by the procedure name: the procedure text of command classes, forms
// and the classification procedures.
QString PrefixedProcedure(const QString& name);

// How a procedure reports an error: the procedure text, and the values the report puts in
// place of the error's own. Procedures differ only in these, so each states them as data.
// Every member has an initializer, so a rule names only what it changes.
struct ReportRule {
    QString procedure{};
    // ModulePrefix goes first, read when the error is reported: a command class's start sets
    // it, so it may change while the procedure runs.
    bool prefixed = false;
    // Follows the procedure text: the step or section a long procedure had reached. A
    // procedure that keeps it up to date changes it on its own rule while it runs.
    QString step{};
    std::optional<std::int32_t> number{};
    std::optional<QString> source{};
    std::optional<QString> helpFile{};
    std::optional<std::int32_t> helpContext{};
};

// Reports an error as the rule says. Never throws.
void ReportError(const ComError& error, const ReportRule& rule) noexcept;

// Runs body; an error it raises is reported as the rule says and handed back, so the caller
// can answer with its number. Nothing when body ran through.
template <class Body>
std::optional<ComError> ReportedError(const ReportRule& rule, Body&& body) noexcept
{
    try {
        body();
        return std::nullopt;
    } catch (...) {
        ComError error = CurrentError();
        ReportError(error, rule);
        return error;
    }
}

// Runs body; any error is reported as the rule says and the call returns false.
template <class Body> bool ReportErrors(const ReportRule& rule, Body&& body) noexcept
{
    return !ReportedError(rule, std::forward<Body>(body));
}

// ReportErrors under the procedure text given.
template <class Body> bool ReportErrors(const QString& procedure, Body&& body) noexcept
{
    return ReportErrors(ReportRule{.procedure = procedure}, std::forward<Body>(body));
}

// ReportErrors under ModulePrefix + name.
template <class Body> bool ReportErrorsPrefixed(const QString& name, Body&& body) noexcept
{
    return ReportErrors(ReportRule{.procedure = name, .prefixed = true}, std::forward<Body>(body));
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
