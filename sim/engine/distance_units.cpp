// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "sim/engine/distance_units.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

namespace ct380::sim {
namespace {

// Inches, feet and the rest are defined through the international inch of 0.0254 m; the survey
// foot is 1200/3937 m.
constexpr std::array<DistanceUnit, 18> Units{{
    {distance_unit::Micrometre, 1.0, 1e6, UnitStyle::Decimal, "um", false},
    {distance_unit::Millimetre, 1.0, 1000.0, UnitStyle::Decimal, "mm", false},
    {distance_unit::Centimetre, 1.0, 100.0, UnitStyle::Decimal, "cm", false},
    {distance_unit::Decimetre, 1.0, 10.0, UnitStyle::Decimal, "dm", false},
    {distance_unit::Metre, 1.0, 1.0, UnitStyle::Decimal, "m", false},
    {distance_unit::Kilometre, 1000.0, 1.0, UnitStyle::Decimal, "km", false},
    {distance_unit::Inch, 254.0, 10000.0, UnitStyle::Decimal, "in", true},
    {distance_unit::Foot, 3048.0, 10000.0, UnitStyle::Decimal, "ft", true},
    {distance_unit::FeetInches, 254.0, 10000.0, UnitStyle::FeetInches, "\"", true},
    {distance_unit::Yard, 9144.0, 10000.0, UnitStyle::Decimal, "yd", true},
    {distance_unit::Mil, 254.0, 1e7, UnitStyle::Decimal, "mil", true},
    {distance_unit::Mile, 1609344.0, 1000.0, UnitStyle::Decimal, "mi", true},
    {distance_unit::Point, 254.0, 720000.0, UnitStyle::Decimal, "pt", true},
    {distance_unit::Pica, 254.0, 60000.0, UnitStyle::Decimal, "pc", true},
    {distance_unit::SurveyFoot, 1200.0, 3937.0, UnitStyle::Decimal, "sft", true},
    {distance_unit::Chain, 201168.0, 10000.0, UnitStyle::Decimal, "ch", true},
    {distance_unit::InchMark, 254.0, 10000.0, UnitStyle::Mark, "\"", true},
    {distance_unit::FootMark, 3048.0, 10000.0, UnitStyle::Mark, "'", true},
}};

// Whether code is a distance or an angle code depends on the table that holds the entry.
struct Spelling {
    std::string_view text;
    std::int32_t code;
};

// Kept apart from the unit table because one unit is read from several spellings, and a mark is
// read differently from how it is written: FeetInches and InchMark both carry the inch mark, yet
// it reads as plain Inch, and the foot mark as Foot. Each code used here must also be in Units, or
// a known spelling would come back as nullptr.
constexpr std::array<Spelling, 29> DistanceSpellings{{
    {"um", distance_unit::Micrometre}, {"\xC2\xB5m", distance_unit::Micrometre},
    {"mm", distance_unit::Millimetre}, {"cm", distance_unit::Centimetre},
    {"dm", distance_unit::Decimetre},  {"m", distance_unit::Metre},
    {"km", distance_unit::Kilometre},  {"in", distance_unit::Inch},
    {"inch", distance_unit::Inch},     {"inches", distance_unit::Inch},
    {"\"", distance_unit::Inch},       {"ft", distance_unit::Foot},
    {"foot", distance_unit::Foot},     {"feet", distance_unit::Foot},
    {"'", distance_unit::Foot},        {"yd", distance_unit::Yard},
    {"yard", distance_unit::Yard},     {"yards", distance_unit::Yard},
    {"mil", distance_unit::Mil},       {"mils", distance_unit::Mil},
    {"mi", distance_unit::Mile},       {"mile", distance_unit::Mile},
    {"miles", distance_unit::Mile},    {"pt", distance_unit::Point},
    {"pc", distance_unit::Pica},       {"sft", distance_unit::SurveyFoot},
    {"ch", distance_unit::Chain},      {"chain", distance_unit::Chain},
    {"chains", distance_unit::Chain},
}};

constexpr std::array<Spelling, 7> AngleSpellings{{
    {"deg", angle_unit::Degree},
    {"degree", angle_unit::Degree},
    {"degrees", angle_unit::Degree},
    {"\xC2\xB0", angle_unit::Degree},
    {"rad", angle_unit::Radian},
    {"radian", angle_unit::Radian},
    {"radians", angle_unit::Radian},
}};

// Case is folded byte by byte, so "MM" matches "mm". Giving std::equal both ends makes the lengths
// count, which keeps "mi" from matching "mil". The casts are needed because tolower is undefined
// for negative char values, which UTF-8 bytes can be.
bool SameSpelling(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

} // namespace

double ScaleByRatio(double value, double numerator, double denominator)
{
    // Multiplying first keeps small values exact; dividing first only where the product would
    // leave the double range.
    const double product = value * numerator;
    // With 1e306 inches the product with 254 overflows, so the last line computes 1e306 / 10000 *
    // 254 = 2.54e304 instead. An infinite or NaN value stays on this branch, since another order
    // could not make it finite.
    if (std::isfinite(product) || !std::isfinite(value))
        return product / denominator;
    return value / denominator * numerator;
}

// One inch gives 1 * 254 / 10000 = 0.0254.
double DistanceUnit::ToMetres(double value) const
{
    return ScaleByRatio(value, metresNumerator, metresDenominator);
}

double DistanceUnit::FromMetres(double metres) const
{
    // Numerator and denominator trade places instead of using a rounded reciprocal: 0.0254 m gives
    // 0.0254 * 10000 / 254, one inch.
    return ScaleByRatio(metres, metresDenominator, metresNumerator);
}

std::span<const DistanceUnit> DistanceUnitTable()
{
    // The span refers to the constant table, so it stays valid for the whole run.
    return Units;
}

const DistanceUnit* FindDistanceUnit(std::int32_t code)
{
    const auto it = std::find_if(Units.begin(), Units.end(),
                                 [code](const DistanceUnit& u) { return u.code == code; });
    // The pointer leads into the constant table; callers may keep it but must not free it.
    return it == Units.end() ? nullptr : &*it;
}

// The codes 1 and 2 are also Micrometre and Millimetre, so a true result does not rule out a
// distance unit; the caller must know which kind of code it holds.
bool IsAngleUnit(std::int32_t code)
{
    return code == angle_unit::Degree || code == angle_unit::Radian;
}

const DistanceUnit* DistanceUnitBySpelling(std::string_view spelling)
{
    for (const auto& s : DistanceSpellings) {
        if (SameSpelling(s.text, spelling))
            return FindDistanceUnit(s.code);
    }
    return nullptr;
}

std::int32_t AngleUnitBySpelling(std::string_view spelling)
{
    for (const auto& s : AngleSpellings) {
        if (SameSpelling(s.text, spelling))
            return s.code;
    }
    // 0 can mean no match because the angle codes start at 1.
    return 0;
}

} // namespace ct380::sim
