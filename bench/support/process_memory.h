// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <cstdint>

// The process's resident memory from /proc/self, in bytes (-1 when it cannot be read).
namespace ct380::bench {

std::int64_t ResidentBytes();
// The peak since the process started or since the last ResetPeakResident.
std::int64_t PeakResidentBytes();
void ResetPeakResident();

} // namespace ct380::bench
