#pragma once

#include <cstdint>

namespace ct380 {

// Errors of the list view's collections, numbered as list controls number them.
namespace list_view_error {
inline constexpr std::int32_t IndexOutOfBounds = 35600;
inline constexpr std::int32_t ElementNotFound = 35601;
inline constexpr std::int32_t KeyNotUnique = 35602;
} // namespace list_view_error

[[noreturn]] void RaiseIndexOutOfBounds();
[[noreturn]] void RaiseElementNotFound();
[[noreturn]] void RaiseKeyNotUnique();

} // namespace ct380
