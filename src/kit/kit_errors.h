#pragma once

#include <QString>

#include <cstdint>

namespace ct380 {

// Run-time errors the controls and forms raise, beyond the standard ones of host/com_error.h.
namespace kit_error {
inline constexpr std::int32_t InvalidProcedureCall = 5;
inline constexpr std::int32_t ObjectAlreadyLoaded = 360;
inline constexpr std::int32_t InvalidPropertyArrayIndex = 381;
inline constexpr std::int32_t PropertyReadOnly = 383;
inline constexpr std::int32_t FormAlreadyDisplayed = 400;
inline constexpr std::int32_t ControlNotFound = 730;
} // namespace kit_error

[[noreturn]] void RaiseInvalidProcedureCall();
[[noreturn]] void RaiseInvalidPropertyValue();
[[noreturn]] void RaiseInvalidPropertyArrayIndex();
[[noreturn]] void RaiseTextReadOnly();
[[noreturn]] void RaiseObjectAlreadyLoaded();
[[noreturn]] void RaiseFormAlreadyDisplayed();
[[noreturn]] void RaiseControlNotFound(const QString& name);

} // namespace ct380
