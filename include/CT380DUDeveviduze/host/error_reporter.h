// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <CT380DUDeveviduze/ct380_export.h>

#include <QString>

#include <cstdint>

namespace ct380 {

/// The host's error reporter. Its arguments keep the original passing convention: Source and
/// Description by value, the rest by reference (the reporter may rewrite them).
class CT380_EXPORT ErrorReporter {
public:
    virtual ~ErrorReporter() = default;

    /// Reports an error as the library reports it: its source, description, help file and topic and
    /// number, the procedure text, then 48, 0 and 0. The reporter may change the values passed by
    /// reference.
    virtual void ReportError(QString source, QString description, QString& helpFile,
                             std::int32_t& helpContext, std::int32_t& number, QString& procedure,
                             std::int32_t& style, std::int32_t& reserved1,
                             std::int32_t& reserved2) = 0;
    /// Receives the name of a procedure that traces its entry.
    virtual void TraceProcedure(QString& procedure) = 0;
};

} // namespace ct380
