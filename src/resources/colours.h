// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <CT380DUDeveviduze/host/engine_colours.h>
#include <CT380DUDeveviduze/host/object_types.h>

#include <array>
#include <cstdint>

namespace ct380 {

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
