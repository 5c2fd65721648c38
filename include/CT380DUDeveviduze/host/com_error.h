// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <CT380DUDeveviduze/ct380_export.h>
#include <CT380DUDeveviduze/host/error_numbers.h>

#include <QString>

#include <cstdint>
#include <exception>
#include <string>

namespace ct380 {

// The run-time error every host object and every procedure of the library raises. It carries
// the five values that an error report needs, so a handler can pass them on untouched.
class CT380_EXPORT ComError : public std::exception {
public:
    ComError(std::int32_t number, QString description, QString source = {}, QString helpFile = {},
             std::int32_t helpContext = 0);

    std::int32_t Number() const noexcept { return number_; }
    const QString& Source() const noexcept { return source_; }
    const QString& Description() const noexcept { return description_; }
    const QString& HelpFile() const noexcept { return helpFile_; }
    std::int32_t HelpContext() const noexcept { return helpContext_; }

    const char* what() const noexcept override { return what_.c_str(); }

private:
    std::int32_t number_;
    QString description_;
    QString source_;
    QString helpFile_;
    std::int32_t helpContext_;
    std::string what_;
};

// Maps anything a procedure may catch to the error it reports.
CT380_EXPORT ComError ToComError(const std::exception& e);

} // namespace ct380
