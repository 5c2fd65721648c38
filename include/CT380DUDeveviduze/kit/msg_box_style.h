// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <cstdint>

namespace ct380 {

// Style flags of a message box: one button set, plus one icon, plus one default button.
namespace msg_box {
inline constexpr std::int32_t OkOnly = 0;
inline constexpr std::int32_t OkCancel = 1;
inline constexpr std::int32_t AbortRetryIgnore = 2;
inline constexpr std::int32_t YesNoCancel = 3;
inline constexpr std::int32_t YesNo = 4;
inline constexpr std::int32_t RetryCancel = 5;
inline constexpr std::int32_t ButtonsMask = 0x0F;

inline constexpr std::int32_t Critical = 16;
inline constexpr std::int32_t Question = 32;
inline constexpr std::int32_t Exclamation = 48;
inline constexpr std::int32_t Information = 64;
inline constexpr std::int32_t IconMask = 0xF0;

inline constexpr std::int32_t DefaultButton1 = 0;
inline constexpr std::int32_t DefaultButton2 = 256;
inline constexpr std::int32_t DefaultButton3 = 512;
inline constexpr std::int32_t DefaultButtonMask = 0xF00;
} // namespace msg_box

// The button a message box was answered with.
namespace msg_box_result {
inline constexpr int Ok = 1;
inline constexpr int Cancel = 2;
inline constexpr int Abort = 3;
inline constexpr int Retry = 4;
inline constexpr int Ignore = 5;
inline constexpr int Yes = 6;
inline constexpr int No = 7;
} // namespace msg_box_result

} // namespace ct380
