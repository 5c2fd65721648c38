// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "sim/engine/sheet_sizes.h"

#include <array>

namespace ct380::sim {
namespace {

constexpr double MetresPerInch = 0.0254;
constexpr double MillimetresPerMetre = 1000.0;

constexpr double Inches(double inches)
{
    return inches * MetresPerInch;
}

constexpr double Millimetres(double millimetres)
{
    return millimetres / MillimetresPerMetre;
}

struct StandardSize {
    std::int32_t code;
    double width;
    double height;
};

// Indexed by code.
constexpr std::array<StandardSize, 48> Sizes{{
    {0, Inches(8.5), Inches(13)},              // Folio Tall
    {1, Inches(13), Inches(8.5)},              // Folio Wide
    {2, Inches(8.5), Inches(14)},              // Legal Tall
    {3, Inches(14), Inches(8.5)},              // Legal Wide
    {4, Inches(7.5), Inches(10.5)},            // Executive Tall
    {5, Inches(10.5), Inches(7.5)},            // Executive Wide
    {6, Inches(5.5), Inches(8.5)},             // Statement Tall
    {7, Inches(8.5), Inches(5.5)},             // Statement Wide
    {8, Inches(4.125), Inches(9.5)},           // Com-10 Tall
    {9, Inches(9.5), Inches(4.125)},           // Com-10 Wide
    {10, Inches(3.875), Inches(7.5)},          // Monarch Tall
    {11, Inches(7.5), Inches(3.875)},          // Monarch Wide
    {12, Inches(8.5), Inches(11)},             // A Tall
    {13, Inches(11), Inches(8.5)},             // A Wide
    {14, Inches(11), Inches(17)},              // B Tall
    {15, Inches(17), Inches(11)},              // B Wide
    {16, Inches(17), Inches(22)},              // C Tall
    {17, Inches(22), Inches(17)},              // C Wide
    {18, Inches(22), Inches(34)},              // D Tall
    {19, Inches(34), Inches(22)},              // D Wide
    {20, Inches(34), Inches(44)},              // E Tall
    {21, Inches(44), Inches(34)},              // E Wide
    {22, Inches(24), Inches(36)},              // Arch. D Tall
    {23, Inches(36), Inches(24)},              // Arch. D Wide
    {24, Inches(36), Inches(48)},              // Arch. E Tall
    {25, Inches(48), Inches(36)},              // Arch. E Wide
    {26, Millimetres(148), Millimetres(210)},  // A5 Tall
    {27, Millimetres(210), Millimetres(148)},  // A5 Wide
    {28, Millimetres(210), Millimetres(297)},  // A4 Tall
    {29, Millimetres(297), Millimetres(210)},  // A4 Wide
    {30, Millimetres(297), Millimetres(420)},  // A3 Tall
    {31, Millimetres(420), Millimetres(297)},  // A3 Wide
    {32, Millimetres(420), Millimetres(594)},  // A2 Tall
    {33, Millimetres(594), Millimetres(420)},  // A2 Wide
    {34, Millimetres(594), Millimetres(841)},  // A1 Tall
    {35, Millimetres(841), Millimetres(594)},  // A1 Wide
    {36, Millimetres(841), Millimetres(1189)}, // A0 Tall
    {37, Millimetres(1189), Millimetres(841)}, // A0 Wide
    {38, Millimetres(182), Millimetres(257)},  // B5 Tall
    {39, Millimetres(257), Millimetres(182)},  // B5 Wide
    {40, Millimetres(250), Millimetres(354)},  // B4 Tall
    {41, Millimetres(354), Millimetres(250)},  // B4 Wide
    {42, Millimetres(162), Millimetres(229)},  // C5 Tall
    {43, Millimetres(229), Millimetres(162)},  // C5 Wide
    {44, Millimetres(110), Millimetres(220)},  // DL Tall
    {45, Millimetres(220), Millimetres(110)},  // DL Wide
    {46, Millimetres(215), Millimetres(275)},  // Quatro Tall
    {47, Millimetres(275), Millimetres(215)},  // Quatro Wide
}};

constexpr bool IndexedByCode()
{
    for (std::size_t i = 0; i < Sizes.size(); ++i) {
        if (Sizes[i].code != static_cast<std::int32_t>(i))
            return false;
    }
    return true;
}
static_assert(IndexedByCode());

} // namespace

std::optional<SheetDimensions> StandardSheetDimensions(std::int32_t code)
{
    if (code < 0 || code >= static_cast<std::int32_t>(Sizes.size()))
        return std::nullopt;
    const auto& size = Sizes[static_cast<std::size_t>(code)];
    return SheetDimensions{size.width, size.height};
}

} // namespace ct380::sim
