// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <CT380DUDeveviduze/ct380_export.h>

#include <QString>

#include <cstdint>

namespace ct380 {

// The run-time error numbers the object model, the controls and the library raise, each under
// one name. A subsystem names beside these only the numbers it defines for itself.
namespace error_number {
inline constexpr std::int32_t InvalidProcedureCall = 5;
inline constexpr std::int32_t Overflow = 6;
inline constexpr std::int32_t OutOfMemory = 7;
inline constexpr std::int32_t SubscriptOutOfRange = 9;
inline constexpr std::int32_t TypeMismatch = 13;
inline constexpr std::int32_t FileNotFound = 53;
inline constexpr std::int32_t PermissionDenied = 70;
inline constexpr std::int32_t PathFileAccess = 75;
inline constexpr std::int32_t ObjectVariableNotSet = 91;
inline constexpr std::int32_t InvalidUseOfNull = 94;
inline constexpr std::int32_t InvalidFileFormat = 321;
inline constexpr std::int32_t ResourceNotFound = 326;
inline constexpr std::int32_t ObjectAlreadyLoaded = 360;
inline constexpr std::int32_t InvalidPropertyValue = 380;
inline constexpr std::int32_t InvalidPropertyArrayIndex = 381;
inline constexpr std::int32_t PropertyReadOnly = 383;
inline constexpr std::int32_t FormAlreadyDisplayed = 400;
inline constexpr std::int32_t ObjectRequired = 424;
inline constexpr std::int32_t CannotCreateObject = 429;
inline constexpr std::int32_t NotSupported = 438;
inline constexpr std::int32_t KeyAlreadyAssociated = 457;
inline constexpr std::int32_t ControlNotFound = 730;
inline constexpr std::int32_t ApplicationDefined = 1004;
/// Numbered as list controls number the errors of their collections.
inline constexpr std::int32_t IndexOutOfBounds = 35600;
inline constexpr std::int32_t ElementNotFound = 35601;
inline constexpr std::int32_t KeyNotUnique = 35602;
} // namespace error_number

/// The standard text of an error number; empty for a number the table does not hold. A text
/// with a "%1" names the thing the error is about.
CT380_EXPORT QString ErrorText(std::int32_t number);

/// Raises the error with its standard text. The detail fills the text's "%1", or follows a
/// text without one after a colon, or stands alone for a number without a text. Source is the
/// object the error names as its own.
[[noreturn]] CT380_EXPORT void RaiseError(std::int32_t number, const QString& detail = {},
                                          const QString& source = {});

/// What every member of the object model raises by default, so it has a short name.
[[noreturn]] CT380_EXPORT void RaiseNotSupported();

} // namespace ct380
