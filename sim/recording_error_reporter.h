// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <CT380DUDeveviduze/host/error_reporter.h>

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace ct380::sim {

// One ReportError call with all nine arguments as they arrived.
struct ErrorReport {
    QString source;
    QString description;
    QString helpFile;
    std::int32_t helpContext = 0;
    std::int32_t number = 0;
    QString procedure;
    std::int32_t style = 0;
    std::int32_t reserved1 = 0;
    std::int32_t reserved2 = 0;

    // The report as the one log line the host writes.
    QString ToLine() const;
};

// The host's error reporter: logs each report as one line and keeps them all, for tests and
// for the demo host to show.
class RecordingErrorReporter final : public ErrorReporter {
public:
    void ReportError(QString source, QString description, QString& helpFile,
                     std::int32_t& helpContext, std::int32_t& number, QString& procedure,
                     std::int32_t& style, std::int32_t& reserved1,
                     std::int32_t& reserved2) override;
    void TraceProcedure(QString& procedure) override;

    const std::vector<ErrorReport>& Reports() const { return reports_; }
    const QStringList& Traces() const { return traces_; }
    void Clear();

    // Also told of each report as it arrives (the demo host's log panel).
    void SetListener(std::function<void(const ErrorReport&)> listener);
    // Whether reports are written to the process log too.
    void SetLogging(bool enabled) { logging_ = enabled; }

private:
    std::vector<ErrorReport> reports_;
    QStringList traces_;
    std::function<void(const ErrorReport&)> listener_;
    bool logging_ = true;
};

} // namespace ct380::sim
