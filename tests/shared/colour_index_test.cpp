// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "resources/colours.h"
#include "shared/colour_index.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace ct380 {
namespace {

// Checks how ColourIndex turns a colour number into a position counted from 1. The palette's
// colours give 1 to 17, and the other numbers tried give 1, the same as black.
TEST(ColourIndex, EveryPaletteColourHasItsIndex)
{
    struct Row {
        std::int32_t colour;
        std::int16_t index;
    };
    // The last row needs its cast, as 0x80000000 does not fit a signed 32-bit number and braces
    // refuse to narrow it.
    const Row rows[] = {
        {0x000000, 1},
        {0xFFFFFF, 2},
        {0x0000FF, 3},
        {0x00FF00, 4},
        {0xFF0000, 5},
        {0xFFFF00, 6},
        {0xFF00FF, 7},
        {0x00FFFF, 8},
        {0x000080, 9},
        {0x008000, 10},
        {0x800000, 11},
        {0x808000, 12},
        {0x800080, 13},
        {0x008080, 14},
        {0xC0C0C0, 15},
        {0x808080, 16},
        {static_cast<std::int32_t>(0x80000000u), 17},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.colour);
        EXPECT_EQ(ColourIndex(row.colour), row.index);
    }
}

TEST(ColourIndex, ColoursOutsideThePaletteShowAsBlack)
{
    // Only exact matches count: 0xFEFEFE gives 1, not the 2 of its neighbour white.
    for (const std::int32_t colour : {0x010101, 0x000001, 0xFEFEFE, 0x7F7F7F, 0x1000000,
                                      PickerNoColour, static_cast<std::int32_t>(0x80000001u)}) {
        SCOPED_TRACE(colour);
        EXPECT_EQ(ColourIndex(colour), 1);
    }
}

TEST(ColourIndex, NoColourIsTheLastIndex)
{
    EXPECT_EQ(ColourIndex(NoColour), 17);
    EXPECT_EQ(PaletteColours.back(), NoColour);
}

} // namespace
} // namespace ct380
