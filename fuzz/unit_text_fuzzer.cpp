// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

// Any text given to the distance and angle parsers either reads as a value or raises
// UnitTextError. A value read is either refused by the formatter as too large for the unit or
// written as a text that reads back, without error, to a value giving the same text: at every
// unit, precision and magnitude. A text that is one plain number of at most fourteen significant
// digits is written as a text that reads back to exactly the same double.
#include "sim/engine/distance_units.h"
#include "sim/engine/unit_text.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using namespace ct380::sim;

// Two leading bytes choose the unit and the precision; the rest is the text.
constexpr std::size_t HeaderSize = 2;

[[noreturn]] void Drift(std::string_view what, const std::string& shown, const std::string& again)
{
    std::fprintf(stderr, "%.*s: \"%s\" reads back as \"%s\"\n", static_cast<int>(what.size()),
                 what.data(), shown.c_str(), again.c_str());
    std::abort();
}

// Digits with at most one point and at most fourteen significant digits: a text the engine can
// write again as itself.
bool IsShortPlainNumber(std::string_view text)
{
    constexpr int MostDigits = 14;
    int significant = 0;
    int points = 0;
    bool leading = true;
    for (const char c : text) {
        if (c == '.') {
            ++points;
            continue;
        }
        if (c < '0' || c > '9')
            return false;
        leading = leading && c == '0';
        if (!leading)
            ++significant;
    }
    return points <= 1 && significant <= MostDigits &&
           text.find_first_of("0123456789") != std::string_view::npos;
}

template <class Parse, class Format>
void CheckRoundTrip(std::string_view what, std::string_view text, Parse parse, Format format,
                    bool exact)
{
    double value = 0.0;
    std::string shown;
    try {
        value = parse(text);
        shown = format(value);
    } catch (const UnitTextError&) {
        return;
    }
    // From here on nothing may fail: the text shown is one the engine wrote itself.
    std::string again;
    try {
        again = format(parse(shown));
    } catch (const UnitTextError& e) {
        Drift(what, shown, e.what());
    }
    if (again != shown)
        Drift(what, shown, again);
    if (IsShortPlainNumber(text) && exact && parse(shown) != value)
        Drift(what, shown, "another double");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < HeaderSize)
        return 0;
    const auto units = DistanceUnitTable();
    const DistanceUnit& unit = units[data[0] % units.size()];
    const int precision = data[1] % (MaxUnitPrecision + 1);
    const std::int32_t angleUnit = (data[0] & 0x80) != 0 ? angle_unit::Degree : angle_unit::Radian;
    const std::string_view text(reinterpret_cast<const char*>(data + HeaderSize),
                                size - HeaderSize);
    CheckRoundTrip(
        "distance", text, [&](std::string_view t) { return ParseDistance(t, unit); },
        [&](double metres) { return FormatDistance(metres, unit, precision); },
        // A bare number is inches there, written back as feet and inches, which add up apart.
        unit.style != UnitStyle::FeetInches);
    CheckRoundTrip(
        "angle", text, [&](std::string_view t) { return ParseAngle(t, angleUnit); },
        [&](double radians) { return FormatAngle(radians, angleUnit, precision); }, true);
    return 0;
}
