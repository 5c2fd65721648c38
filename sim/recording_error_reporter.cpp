// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "sim/recording_error_reporter.h"

#include "sim/bounded_record.h"
#include "sim/fault_injection.h"

#include <QDebug>

namespace ct380::sim {

// Turns each reported error into an ErrorReport that goes to the process log while logging is on,
// then into the list, then to the listener. Traced procedure names go into a list of their own,
// which is passed to KeepLatest after each addition.
QString ErrorReport::ToLine() const
{
    // Source and description are filled in by one call, so a "%4" inside the source is not taken
    // for a placeholder.
    return QStringLiteral("%1: error %2 from \"%3\": %4")
        .arg(procedure)
        .arg(number)
        .arg(source, description);
}

void RecordingErrorReporter::ReportError(QString source, QString description, QString& helpFile,
                                         std::int32_t& helpContext, std::int32_t& number,
                                         QString& procedure, std::int32_t& style,
                                         std::int32_t& reserved1, std::int32_t& reserved2)
{
    FaultInjector::Touch("ErrorReporter.ReportError");
    // Only the two arguments taken by value are moved; the others refer to the caller's variables
    // and are copied.
    ErrorReport report{std::move(source),
                       std::move(description),
                       helpFile,
                       helpContext,
                       number,
                       procedure,
                       style,
                       reserved1,
                       reserved2};
    if (logging_)
        qInfo().noquote() << report.ToLine();
    reports_.push_back(report);
    // The report is already in the list when the listener runs. The reference points into that
    // list, so it holds only until the list changes.
    if (listener_)
        listener_(reports_.back());
}

void RecordingErrorReporter::TraceProcedure(QString& procedure)
{
    traces_ << procedure;
    KeepLatest(traces_);
}

void RecordingErrorReporter::Clear()
{
    reports_.clear();
    traces_.clear();
}

void RecordingErrorReporter::SetListener(std::function<void(const ErrorReport&)> listener)
{
    listener_ = std::move(listener);
}

} // namespace ct380::sim
