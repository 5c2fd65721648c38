// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <CT380DUDeveviduze/kit/unhandled_error_hook.h>

#include <QString>

#include <exception>
#include <functional>
#include <utility>

namespace ct380 {

// Hands an escaped error to the hook; never throws, whatever the hook does.
void ReportUnhandledError(const std::exception& error, const QString& where) noexcept;
void ReportUnknownUnhandledError(const QString& where) noexcept;

// True while any guarded handler is running further up the stack: an object destroyed now
// may still have Qt code of its own on the stack.
bool InsideGuardedHandler() noexcept;

namespace detail {
class GuardedScope final {
public:
    GuardedScope() noexcept;
    ~GuardedScope();
    GuardedScope(const GuardedScope&) = delete;
    GuardedScope& operator=(const GuardedScope&) = delete;
};
} // namespace detail

// Runs a handler so that nothing it throws goes further than the hook: events are raised
// from Qt signals and event filters, where an exception must never arrive.
template <class Body> void RunGuarded(const QString& where, Body&& body) noexcept
{
    const detail::GuardedScope scope;
    try {
        std::forward<Body>(body)();
    } catch (const std::exception& error) {
        ReportUnhandledError(error, where);
    } catch (...) {
        ReportUnknownUnhandledError(where);
    }
}

} // namespace ct380
