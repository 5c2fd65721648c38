// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "support/process_memory.h"

#include <cstring>
#include <fstream>
#include <string>

namespace ct380::bench {
namespace {

// Reads the process's memory figures by scanning the status file for the line that starts with the
// field name. stoll skips the blanks after the name and stops at the unit, so "VmRSS: 2048 kB"
// gives 2048 * 1024 = 2097152.
std::int64_t StatusBytes(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with(field))
            return std::stoll(line.substr(std::strlen(field))) * 1024;
    }
    return -1;
}

} // namespace

std::int64_t ResidentBytes()
{
    return StatusBytes("VmRSS:");
}

std::int64_t PeakResidentBytes()
{
    return StatusBytes("VmHWM:");
}

void ResetPeakResident()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

} // namespace ct380::bench
