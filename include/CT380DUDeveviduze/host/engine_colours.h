// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <cstdint>

namespace ct380 {

/// Engine colour values: red in the lowest byte, then green, then blue.
inline constexpr std::int32_t ColourBlack = 0x000000;
// The top byte stays zero, so even this largest value is positive in a signed 32-bit integer.
inline constexpr std::int32_t ColourWhite = 0xFFFFFF;
// Qt's QRgb keeps red in the third byte, so passing this value there unswapped would give blue.
inline constexpr std::int32_t ColourRed = 0x0000FF;
inline constexpr std::int32_t ColourGreen = 0x00FF00;
inline constexpr std::int32_t ColourBlue = 0xFF0000;
// Blue 0xFF plus green 0xFF with no red; read as RRGGBB the same digits would be yellow.
inline constexpr std::int32_t ColourCyan = 0xFFFF00;
inline constexpr std::int32_t ColourMagenta = 0xFF00FF;
inline constexpr std::int32_t ColourYellow = 0x00FFFF;
inline constexpr std::int32_t ColourDarkRed = 0x000080;
inline constexpr std::int32_t ColourDarkGreen = 0x008000;
inline constexpr std::int32_t ColourDarkBlue = 0x800000;
// Blue and green at 0x80 (128 of 255), red zero.
inline constexpr std::int32_t ColourDarkCyan = 0x808000;
inline constexpr std::int32_t ColourDarkMagenta = 0x800080;
inline constexpr std::int32_t ColourDarkYellow = 0x008080;
inline constexpr std::int32_t ColourLightGrey = 0xC0C0C0;
inline constexpr std::int32_t ColourGrey = 0x808080;

} // namespace ct380
