#pragma once

#include "host/object_types.h"

#include <array>
#include <cstdint>

namespace ct380 {

// Engine colour values: red in the lowest byte, then green, then blue.
inline constexpr std::int32_t ColourBlack = 0x000000;
inline constexpr std::int32_t ColourWhite = 0xFFFFFF;
inline constexpr std::int32_t ColourRed = 0x0000FF;
inline constexpr std::int32_t ColourGreen = 0x00FF00;
inline constexpr std::int32_t ColourBlue = 0xFF0000;
inline constexpr std::int32_t ColourCyan = 0xFFFF00;
inline constexpr std::int32_t ColourMagenta = 0xFF00FF;
inline constexpr std::int32_t ColourYellow = 0x00FFFF;
inline constexpr std::int32_t ColourDarkRed = 0x000080;
inline constexpr std::int32_t ColourDarkGreen = 0x008000;
inline constexpr std::int32_t ColourDarkBlue = 0x800000;
inline constexpr std::int32_t ColourDarkCyan = 0x808000;
inline constexpr std::int32_t ColourDarkMagenta = 0x800080;
inline constexpr std::int32_t ColourDarkYellow = 0x008080;
inline constexpr std::int32_t ColourLightGrey = 0xC0C0C0;
inline constexpr std::int32_t ColourGrey = 0x808080;

// The colour picker reports its "no colour" choice as this, not as NoColour.
inline constexpr std::int32_t PickerNoColour = -1;

// The colour picker's palette; palette index i (from 1) shows PaletteColours[i - 1], and the
// last index is the "no colour" choice.
inline constexpr std::int16_t FirstPaletteIndex = 1;
inline constexpr std::int16_t NoColourPaletteIndex = 17;
inline constexpr std::array<std::int32_t, 17> PaletteColours{
    ColourBlack,    ColourWhite,    ColourRed,         ColourGreen,      ColourBlue,
    ColourCyan,     ColourMagenta,  ColourYellow,      ColourDarkRed,    ColourDarkGreen,
    ColourDarkBlue, ColourDarkCyan, ColourDarkMagenta, ColourDarkYellow, ColourLightGrey,
    ColourGrey,     NoColour,
};

static_assert(PaletteColours.size() == NoColourPaletteIndex - FirstPaletteIndex + 1);

} // namespace ct380
