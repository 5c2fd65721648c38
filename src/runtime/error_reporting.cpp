// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "runtime/report_errors.h"

#include "runtime/host_references.h"
#include "runtime/logging_categories.h"

#include <QCoreApplication>

#include <exception>
#include <mutex>

namespace ct380 {
namespace {

// Carries errors and procedure traces to one shared reporter, with the log as the fallback when
// the factory gives none or a delivery throws. A report made under a rule first settles its
// procedure text and replacement values, then joins the plain path, which fetches the reporter and
// delivers to it. The reporter is made on first use and kept until a new factory is set.
class LogErrorReporter final : public ErrorReporter {
public:
    void ReportError(QString source, QString description, QString& helpFile,
                     std::int32_t& helpContext, std::int32_t& number, QString& procedure,
                     std::int32_t&, std::int32_t&, std::int32_t&) override
    {
        // Source and description go in through one call, so a "%4" inside the source is not taken
        // for a placeholder.
        qCWarning(lcErrors).noquote() << QStringLiteral("%1: error %2 (%3): %4")
                                             .arg(procedure)
                                             .arg(number)
                                             .arg(source, description);
        Q_UNUSED(helpFile);
        Q_UNUSED(helpContext);
    }
    void TraceProcedure(QString&) override {}
};

struct ReporterState {
    std::function<Ref<ErrorReporter>()> factory;
    Ref<ErrorReporter> reporter;
};

ReporterState& State()
{
    static ReporterState state;
    return state;
}

} // namespace

Ref<ErrorReporter> TheErrorReporter() noexcept
{
    auto& state = State();
    if (!state.reporter) {
        try {
            if (state.factory)
                state.reporter = state.factory();
        } catch (...) {
        }
        // Reached with no factory, a factory that gave null, or one that threw. If this creation
        // fails too, the caller gets null and the next call starts again with the factory.
        if (!state.reporter) {
            try {
                state.reporter = MakeRef<LogErrorReporter>();
            } catch (...) {
            }
        }
    }
    return state.reporter;
}

void SetErrorReporterFactory(std::function<Ref<ErrorReporter>()> factory)
{
    State().factory = std::move(factory);
    // The factory is asked only while no reporter is held, so without this the earlier one would
    // stay in use.
    State().reporter.reset();
}

void ReportError(const ComError& error, const QString& procedure) noexcept
{
    // The reporter may write to the arguments it takes by reference. Each delivery makes fresh
    // copies, so the log gets the original values even if a failed reporter changed its own.
    const auto deliver = [&](ErrorReporter& reporter) {
        QString helpFile = error.HelpFile();
        std::int32_t helpContext = error.HelpContext();
        std::int32_t number = error.Number();
        QString procedureText = procedure;
        std::int32_t style = ReportStyle;
        std::int32_t reserved1 = 0;
        std::int32_t reserved2 = 0;
        reporter.ReportError(error.Source(), error.Description(), helpFile, helpContext, number,
                             procedureText, style, reserved1, reserved2);
    };
    try {
        auto reporter = TheErrorReporter();
        if (!reporter)
            return;
        try {
            deliver(*reporter);
            return;
        } catch (...) {
        }
        // The host's reporter failed: the log is the last place the report can still go.
        LogErrorReporter log;
        deliver(log);
    } catch (...) {
        // Not even the log took it: nobody is left to tell.
    }
}

void ReportError(const ComError& error, const ReportRule& rule) noexcept
{
    try {
        QString procedure;
        try {
            procedure = rule.prefixed ? PrefixedProcedure(rule.procedure) : rule.procedure;
            // If appending the step throws, the procedure text built so far is still reported.
            procedure += rule.step;
        } catch (...) {
            // The report still goes out, under whatever text could be built.
        }
        // Only an unset member falls back to the error's own value; one set to an empty text or
        // zero replaces it. The description has no replacement.
        ReportError(ComError(rule.number.value_or(error.Number()), error.Description(),
                             rule.source.value_or(error.Source()),
                             rule.helpFile.value_or(error.HelpFile()),
                             rule.helpContext.value_or(error.HelpContext())),
                    procedure);
    } catch (...) {
    }
}

ComError CurrentError() noexcept
{
    try {
        // Rethrows the exception in flight to sort it by type. With none in flight this ends the
        // process, and the handlers below cannot stop it.
        throw;
    } catch (const ComError& e) {
        return e;
    } catch (const std::exception& e) {
        return ToComError(e);
    } catch (...) {
        return ComError(error_number::ApplicationDefined,
                        QCoreApplication::translate("StandardError", "Unknown error"));
    }
}

void TraceProcedure(const QString& procedure) noexcept
{
    try {
        if (auto reporter = TheErrorReporter()) {
            // The reporter takes the text by non-const reference, so it gets a copy and the
            // caller's stays as it was.
            QString text = procedure;
            reporter->TraceProcedure(text);
        }
    } catch (...) {
    }
}

QString PrefixedProcedure(const QString& name)
{
    return Shared().ModulePrefix + name;
}

} // namespace ct380
