// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <QString>

#include <cstdint>

namespace ct380 {

// The library's resource string table, read by number. The ids are in string_ids.h.
// Raises ComError 326 when the table holds no string with that id.
QString LoadResString(std::int32_t id);

bool HasResString(std::int32_t id) noexcept;

} // namespace ct380
