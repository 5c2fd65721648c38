// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include <CT380DUDeveviduze/kit/ole_colour.h>

#include <CT380DUDeveviduze/host/com_error.h>

#include <array>

namespace ct380 {
namespace {

// Converts a 32-bit colour number to a QColor: a value with a clear top byte is read as plain red,
// green and blue, and any other must match a row of the system colour table, whose role is looked
// up in the caller's palette.
struct SystemColour {
    std::int32_t colour;
    QPalette::ColorRole role;
};

constexpr std::array<SystemColour, 6> kSystemColours{{
    {ole_colour::WindowBackground, QPalette::Base},
    {ole_colour::WindowText, QPalette::Text},
    {ole_colour::Highlight, QPalette::Highlight},
    {ole_colour::HighlightText, QPalette::HighlightedText},
    {ole_colour::ButtonFace, QPalette::Button},
    {ole_colour::ButtonText, QPalette::ButtonText},
}};

constexpr std::uint32_t kPlainColourMask = 0x00FFFFFFu;
constexpr int kByteBits = 8;
constexpr std::uint32_t kByteMask = 0xFFu;

} // namespace

QColor ColourFromOle(std::int32_t colour, const QPalette& palette)
{
    // Unsigned, so that the shifts and masks work on the bare bits of a negative value.
    const auto bits = static_cast<std::uint32_t>(colour);
    if ((bits & ~kPlainColourMask) == 0) {
        // Red sits in the lowest byte: 0x00FF8000 gives red 0, green 128, blue 255.
        return QColor(static_cast<int>(bits & kByteMask),
                      static_cast<int>((bits >> kByteBits) & kByteMask),
                      static_cast<int>((bits >> (2 * kByteBits)) & kByteMask));
    }
    for (const SystemColour& system : kSystemColours) {
        if (system.colour == colour)
            return palette.color(system.role);
    }
    RaiseError(error_number::InvalidPropertyValue);
}

} // namespace ct380
