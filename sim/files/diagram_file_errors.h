#pragma once

#include <QString>

#include <cstdint>

namespace ct380::sim {

// Errors of loading and saving diagram files, numbered as the object model numbers file errors.
// Each carries the host application as its source.
namespace file_error {
inline constexpr std::int32_t FileNotFound = 53;
inline constexpr std::int32_t FileAccess = 75;
// Malformed, truncated or inconsistent contents; the description names the file and the place.
inline constexpr std::int32_t InvalidFileFormat = 321;
} // namespace file_error

[[noreturn]] void RaiseFileError(std::int32_t number, const QString& description);

} // namespace ct380::sim
