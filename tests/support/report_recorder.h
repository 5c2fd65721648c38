// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "sim/recording_error_reporter.h"

#include <memory>
#include <vector>

namespace ct380::testing {

// For as long as it lives, the process's error reporter is one that keeps every report with
// all nine arguments and writes none to the log; the reporter is removed again when it goes.
class ReportRecorder final {
public:
    ReportRecorder();
    ~ReportRecorder();
    ReportRecorder(const ReportRecorder&) = delete;
    ReportRecorder& operator=(const ReportRecorder&) = delete;

    const std::vector<sim::ErrorReport>& Reports() const { return reporter_->Reports(); }
    void Clear() { reporter_->Clear(); }

private:
    std::shared_ptr<sim::RecordingErrorReporter> reporter_;
};

} // namespace ct380::testing
