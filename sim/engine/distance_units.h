// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// The engine's distance and angle units: codes, sizes and spellings. Free of Qt.
namespace ct380::sim {

// How a value of the unit is written.
enum class UnitStyle {
    // "12.500 mm": the number, a blank and the unit's name.
    Decimal,
    // "12.500\"" or "2.500'": the number and the unit's mark, no blank.
    Mark,
    // "2' 6.500\"": whole feet and the inches left over.
    FeetInches,
};

struct DistanceUnit {
    std::int32_t code;
    // Metres per unit as an exact ratio, so that conversions divide and multiply by integers.
    double metresNumerator;
    double metresDenominator;
    UnitStyle style;
    // The spelling it is written with (Decimal: the name; Mark: the mark).
    std::string_view spelling;
    bool imperial;

    double ToMetres(double value) const;
    double FromMetres(double metres) const;
};

// value * numerator / denominator without overflowing on the way: a finite result is never
// lost because the product alone would be too large.
double ScaleByRatio(double value, double numerator, double denominator);

// Distance unit codes.
namespace distance_unit {
inline constexpr std::int32_t Micrometre = 1;
inline constexpr std::int32_t Millimetre = 2;
inline constexpr std::int32_t Centimetre = 3;
inline constexpr std::int32_t Decimetre = 4;
inline constexpr std::int32_t Metre = 5;
inline constexpr std::int32_t Kilometre = 6;
inline constexpr std::int32_t Inch = 64;
inline constexpr std::int32_t Foot = 65;
inline constexpr std::int32_t FeetInches = 66;
inline constexpr std::int32_t Yard = 67;
inline constexpr std::int32_t Mil = 71;
inline constexpr std::int32_t Mile = 72;
inline constexpr std::int32_t Point = 74;
inline constexpr std::int32_t Pica = 76;
inline constexpr std::int32_t SurveyFoot = 360;
inline constexpr std::int32_t Chain = 361;
inline constexpr std::int32_t InchMark = 2049;
inline constexpr std::int32_t FootMark = 2050;
} // namespace distance_unit

// Angle unit codes.
namespace angle_unit {
inline constexpr std::int32_t Degree = 1;
inline constexpr std::int32_t Radian = 2;
} // namespace angle_unit

// Every distance unit, metric ones first.
std::span<const DistanceUnit> DistanceUnitTable();
// Nullptr for a code that names no unit.
const DistanceUnit* FindDistanceUnit(std::int32_t code);
bool IsAngleUnit(std::int32_t code);

// The unit that a spelling in a text stands for (case-insensitive; "in", "inch", "\"", "mm",
// ...). Nullptr when it names no distance unit.
const DistanceUnit* DistanceUnitBySpelling(std::string_view spelling);
// The angle unit a spelling stands for ("deg", "°", "rad", ...); 0 when none.
std::int32_t AngleUnitBySpelling(std::string_view spelling);

} // namespace ct380::sim
