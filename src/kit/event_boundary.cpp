// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "kit/event_boundary.h"

#include "runtime/logging_categories.h"

#include <stdexcept>

namespace ct380 {
namespace {

// Takes errors that escape handlers to the installed hook, or to the log when there is none or the
// hook itself throws. RunGuarded reports here from its catch blocks, and its GuardedScope keeps
// the depth that InsideGuardedHandler reads.
void WarnUnhandled(const std::exception& error, const QString& where)
{
    qCWarning(lcKit, "Unhandled error in %s: %s", qUtf8Printable(where), error.what());
}

UnhandledErrorHook& InstalledHook()
{
    // Made on first use, so it is ready even for a call during static initialisation.
    static UnhandledErrorHook hook;
    return hook;
}

// A count, not a flag: a handler may raise another event, and after 1, 2, 1 the outer one still
// counts as running.
int guardedDepth = 0;

} // namespace

UnhandledErrorHook SetUnhandledErrorHook(UnhandledErrorHook hook)
{
    return std::exchange(InstalledHook(), std::move(hook));
}

void ReportUnhandledError(const std::exception& error, const QString& where) noexcept
{
    try {
        if (const auto& hook = InstalledHook())
            hook(error, where);
        else
            WarnUnhandled(error, where);
    } catch (const std::exception& hookError) {
        WarnUnhandled(hookError, where);
    } catch (...) {
        qCWarning(lcKit, "The unhandled-error hook failed in %s", qUtf8Printable(where));
    }
}

void ReportUnknownUnhandledError(const QString& where) noexcept
{
    try {
        // Building the error can itself throw when memory runs out.
        ReportUnhandledError(std::runtime_error("unknown exception"), where);
    } catch (...) {
        qCWarning(lcKit, "Unknown unhandled error in %s", qUtf8Printable(where));
    }
}

bool InsideGuardedHandler() noexcept
{
    return guardedDepth > 0;
}

namespace detail {

GuardedScope::GuardedScope() noexcept
{
    ++guardedDepth;
}

GuardedScope::~GuardedScope()
{
    --guardedDepth;
}

} // namespace detail

} // namespace ct380
