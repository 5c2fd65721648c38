// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "shared/colour_index.h"

#include "resources/colours.h"

#include <algorithm>

namespace ct380 {

// Searches from the front, so a repeated colour gets its first place: position 3 gives 1 + 3 = 4.
// Index 1 can also mean no match.
std::int16_t ColourIndex(std::int32_t colour) noexcept
{
    const auto* it = std::find(PaletteColours.begin(), PaletteColours.end(), colour);
    if (it == PaletteColours.end())
        return FirstPaletteIndex;
    return static_cast<std::int16_t>(FirstPaletteIndex + (it - PaletteColours.begin()));
}

} // namespace ct380
