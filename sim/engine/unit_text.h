// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "sim/engine/distance_units.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

// Formatting and parsing of distances and angles, free of Qt. Texts are UTF-8.
namespace ct380::sim {

// A text that is no value of the kind asked for, or a value that cannot be written.
class UnitTextError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// A value too large: a text whose value leaves the double range, or a value whose text in the
// unit would.
class UnitOverflowError : public UnitTextError {
public:
    using UnitTextError::UnitTextError;
};

// Decimals a drawing may show.
inline constexpr int MaxUnitPrecision = 9;

// The text of a distance in metres, in the unit with `precision` decimals (clamped to
// 0..MaxUnitPrecision, and to at most 14 significant digits, so that the text reads back to a
// value that gives the same text). Never in exponent form; a value that rounds to zero has no
// sign. Raises UnitTextError for an infinite or undefined value, UnitOverflowError for one too
// large for the unit. Where the text rounded to its digits would read back as too large, the
// digits are rounded towards zero instead.
std::string FormatDistance(double metres, const DistanceUnit& unit, int precision);
// The text of an angle in radians, in the angle unit (angle_unit), by the same rules; raises
// UnitOverflowError for a value too large in degrees.
std::string FormatAngle(double radians, std::int32_t angleUnit, int precision);

// The metres a text stands for. A number without a unit is in `documentUnit`; any distance unit
// may be spelt out; quantities add and subtract ("1in + 3mm"); feet followed by inches form one
// quantity ("2' 6\"", "-2ft 6in"). A number may pass the double range as long as what it
// stands for does not ("4" and 310 zeros "mm"). Raises UnitOverflowError for a value beyond
// the double range, UnitTextError for anything else.
double ParseDistance(std::string_view text, const DistanceUnit& documentUnit);
// The radians a text stands for: as ParseDistance, with the angle units.
double ParseAngle(std::string_view text, std::int32_t documentAngleUnit);

} // namespace ct380::sim
