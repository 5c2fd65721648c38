// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <QString>

#include <cstdint>

// The errors the stand-in engine raises, each with the standard text of its number and the
// engine as its source.
namespace ct380::sim {

// The source every engine error names.
QString EngineErrorSource();

// A value the member cannot take (380), with what was wrong.
[[noreturn]] void RaiseInvalidValue(const QString& detail);
// An argument the method cannot take (5).
[[noreturn]] void RaiseInvalidCall(const QString& detail);
// A change to a read-only drawing (70).
[[noreturn]] void RaisePermissionDenied();
[[noreturn]] void RaiseFileNotFound(const QString& path);
// A text or file that is not what it should be (321), with what is wrong.
[[noreturn]] void RaiseInvalidFileFormat(const QString& what);
[[noreturn]] void RaiseKeyExists(const QString& key);
// A name that is not in a collection (9), with the name.
[[noreturn]] void RaiseNameNotFound(const QString& name);

} // namespace ct380::sim
