// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <CT380DUDeveviduze/ct380_export.h>
#include <CT380DUDeveviduze/host/error_numbers.h>

#include <QString>

#include <cstdint>
#include <exception>
#include <memory>

namespace ct380 {

/// An error as the engine, the host and the library raise it: a number with its description,
/// the component that raised it and the help topic that explains it. Thrown by value; a copy
/// shares the original's text, so copying one never fails.
class CT380_EXPORT ComError : public std::exception {
public:
    /// An error with its number, description, source component and help topic.
    ComError(std::int32_t number, QString description, QString source = {}, QString helpFile = {},
             std::int32_t helpContext = 0);
    ~ComError() override;
    /// A copy shares the original's text.
    ComError(const ComError& other) noexcept;
    /// Takes the other's number and texts.
    ComError& operator=(const ComError& other) noexcept;

    /// The error number (error_numbers.h).
    std::int32_t Number() const noexcept;
    /// The component that raised the error; empty for the library's own.
    const QString& Source() const noexcept;
    /// The error's text for the user.
    const QString& Description() const noexcept;
    /// The help file that explains the error; empty for none.
    const QString& HelpFile() const noexcept;
    /// The topic in HelpFile().
    std::int32_t HelpContext() const noexcept;

    /// The number and the description, in UTF-8.
    const char* what() const noexcept override;

private:
    struct Data;
    /// Shared, never changed after construction: copies are cheap and cannot throw, and a
    /// member added later does not change the size of the class.
    std::shared_ptr<const Data> d_;
};

/// The exception as the error it stands for: a ComError itself, OutOfMemory for bad_alloc,
/// ApplicationDefined with its what() text for any other.
CT380_EXPORT ComError ToComError(const std::exception& e);

} // namespace ct380
