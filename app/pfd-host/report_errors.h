// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <CT380DUDeveviduze/runtime/error_reporting.h>

#include <QString>

namespace ct380::pfd {

// Runs body; an error it raises is reported under the procedure text, through the library's
// error reporter as the library reports its own, and the call returns false. What a host
// writes over the public error reporting, so no error leaves a Qt event handler or slot.
template <class Body> bool ReportErrors(const QString& procedure, Body&& body) noexcept
{
    try {
        body();
        return true;
    } catch (...) {
        ReportError(CurrentError(), procedure);
        return false;
    }
}

} // namespace ct380::pfd
