// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <cstdint>
#include <span>

namespace ct380 {

struct ResStringEntry {
    std::int32_t id;
    const char* text; // UTF-8, the English text
};

// Every row of the table, in ascending id order with no id twice.
std::span<const ResStringEntry> ResStringEntries() noexcept;

} // namespace ct380
