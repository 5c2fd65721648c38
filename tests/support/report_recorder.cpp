// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "support/report_recorder.h"

#include <CT380DUDeveviduze/runtime/error_reporting.h>

namespace ct380::testing {

// Swaps a silent recording reporter in through the process-wide factory, and empties the factory
// on destruction.
ReportRecorder::ReportRecorder() : reporter_(std::make_shared<sim::RecordingErrorReporter>())
{
    reporter_->SetLogging(false);
    // Held weakly, so the factory does not keep the reporter alive after the recorder has gone.
    std::weak_ptr<sim::RecordingErrorReporter> reporter = reporter_;
    SetErrorReporterFactory([reporter] { return Ref<ErrorReporter>(reporter.lock()); });
}

ReportRecorder::~ReportRecorder()
{
    // An earlier factory is not restored, so recorders must not be nested.
    SetErrorReporterFactory({});
}

} // namespace ct380::testing
