// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <CT380DUDeveviduze/host/error_numbers.h>

#include <QString>

#include <cstdint>

namespace ct380::sim {

// Errors of loading and saving diagram files carry the host application as their source and
// a description that names the file: error_number::FileNotFound, PathFileAccess, and
// InvalidFileFormat for malformed, truncated or inconsistent contents, naming the place.
[[noreturn]] void RaiseFileError(std::int32_t number, const QString& description);

} // namespace ct380::sim
