// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <cstddef>

namespace ct380::sim {

// How many of the latest entries a record of the sim host keeps: enough for any test or tour
// to read what a run did, while a host that runs command after command does not grow for
// ever.
inline constexpr std::size_t RecordKept = 128;

// Drops the oldest entries beyond what the record keeps.
template <class Record> void KeepLatest(Record& record, std::size_t kept = RecordKept)
{
    const auto size = static_cast<std::size_t>(record.size());
    if (size > kept)
        record.erase(record.begin(), record.begin() + static_cast<long>(size - kept));
}

} // namespace ct380::sim
