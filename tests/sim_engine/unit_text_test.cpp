// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "sim/engine/distance_units.h"
#include "sim/engine/geometry.h"
#include "sim/engine/sim_drawing.h"
#include "sim/engine/unit_text.h"
#include "support/com_error_matchers.h"
#include <CT380DUDeveviduze/host/com_error.h>
#include <CT380DUDeveviduze/host/object_types.h>

#include <QLocale>

#include <gtest/gtest.h>

#include <array>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace ct380::sim {
namespace {

using ct380::testing::RaisesComError;
using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// Checks the conversion between distances in metres or angles in radians and the texts that show
// them, in both directions. The free functions are tested first with fixed tables, then with
// seeded random values whose texts are parsed and formatted again. Most bounds follow from two
// limits, the decimals asked for and fourteen significant digits. The DrawingUnitsTest fixture at
// the end goes through a SimDrawing, which supplies the current unit and precision, writes the
// locale's decimal separator and reports failures as ComError.
constexpr double Metre = 1.0;
constexpr double Inch = 0.0254;
constexpr double Foot = 0.3048;

// The code must be one that FindDistanceUnit knows, because a reference cannot say that no unit
// was found. An ASSERT macro does not fit here: it returns without a value, which a function with
// a result does not allow.
const DistanceUnit& Unit(std::int32_t code)
{
    const auto* unit = FindDistanceUnit(code);
    EXPECT_NE(unit, nullptr) << code;
    return *unit;
}

struct FormatCase {
    std::int32_t code;
    const char* expected;
};

TEST(UnitTextTest, EveryUnitCodeFormatsInItsOwnSpelling)
{
    // Each row is 12.5 of the unit at three decimals. Feet and inches count in inches, so 12.5
    // becomes one foot and 0.500 inches. The two mark units put their sign straight after the
    // number, the units spelled in letters put a space before it.
    const FormatCase cases[] = {
        {distance_unit::Micrometre, "12.500 um"},  {distance_unit::Millimetre, "12.500 mm"},
        {distance_unit::Centimetre, "12.500 cm"},  {distance_unit::Decimetre, "12.500 dm"},
        {distance_unit::Metre, "12.500 m"},        {distance_unit::Kilometre, "12.500 km"},
        {distance_unit::Inch, "12.500 in"},        {distance_unit::Foot, "12.500 ft"},
        {distance_unit::FeetInches, "1' 0.500\""}, {distance_unit::Yard, "12.500 yd"},
        {distance_unit::Mil, "12.500 mil"},        {distance_unit::Mile, "12.500 mi"},
        {distance_unit::Point, "12.500 pt"},       {distance_unit::Pica, "12.500 pc"},
        {distance_unit::SurveyFoot, "12.500 sft"}, {distance_unit::Chain, "12.500 ch"},
        {distance_unit::InchMark, "12.500\""},     {distance_unit::FootMark, "12.500'"},
    };
    // Ties the rows to the table: a unit added there fails here until it has a row with its
    // expected spelling.
    ASSERT_EQ(std::size(cases), DistanceUnitTable().size());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const auto& unit = Unit(c.code);
        // The value is made with the unit's own ToMetres, so this line checks spelling and layout
        // rather than the unit's size. The parse table below compares sizes with lengths written
        // out in metres.
        EXPECT_EQ(FormatDistance(unit.ToMetres(12.5), unit, 3), c.expected);
    }
}

TEST(UnitTextTest, ImperialCodesAreExactlyTheImperialUnits)
{
    const std::int32_t imperial[] = {64, 65, 66, 67, 71, 72, 74, 76, 360, 361, 2049, 2050};
    for (const auto& unit : DistanceUnitTable()) {
        SCOPED_TRACE(unit.code);
        EXPECT_EQ(unit.imperial, std::find(std::begin(imperial), std::end(imperial), unit.code) !=
                                     std::end(imperial));
    }
    // The loop above visits only units that are in the table, so a listed code that is absent
    // would go unnoticed there. This one finds it.
    for (const auto code : imperial)
        EXPECT_NE(FindDistanceUnit(code), nullptr) << code;
}

struct ParseCase {
    const char* text;
    // Applies to numbers written without a unit; a unit in the text takes precedence over it.
    std::int32_t documentUnit;
    double metres;
};

TEST(UnitTextTest, ParsesEverySpellingSumsAndFeetInches)
{
    // Rows that spell a unit are given a different document unit, so falling back to the
    // document's would show: "3.5 mm" in an inch document is 0.0035 m, not 0.0889 m. In "10 + 5"
    // both terms take the document's millimetres, giving 0.015 m. A leading minus covers feet and
    // inches together: -2' 6" is -(0.6096 + 0.1524) = -0.762 m, not -0.4572 m. A bare number in a
    // feet and inches document counts inches.
    const ParseCase cases[] = {
        {"12", distance_unit::Millimetre, 0.012},
        {"12", distance_unit::Inch, 12 * Inch},
        {"12", distance_unit::FeetInches, 12 * Inch},
        {"12", distance_unit::FootMark, 12 * Foot},
        {"  3.5 mm ", distance_unit::Inch, 0.0035},
        {"3.5mm", distance_unit::Inch, 0.0035},
        {"2 cm", distance_unit::Millimetre, 0.02},
        {"1.5 m", distance_unit::Millimetre, 1.5},
        {"1 km", distance_unit::Millimetre, 1000.0},
        {"250 um", distance_unit::Millimetre, 0.00025},
        {"250 \xC2\xB5m", distance_unit::Millimetre, 0.00025},
        {"2 in", distance_unit::Millimetre, 2 * Inch},
        {"2\"", distance_unit::Millimetre, 2 * Inch},
        {"2 inches", distance_unit::Millimetre, 2 * Inch},
        {"2 ft", distance_unit::Millimetre, 2 * Foot},
        {"2'", distance_unit::Millimetre, 2 * Foot},
        {"1 yd", distance_unit::Millimetre, 3 * Foot},
        {"10 MIL", distance_unit::Millimetre, 10 * Inch / 1000},
        {".5 in", distance_unit::Millimetre, 0.5 * Inch},
        {"5. in", distance_unit::Millimetre, 5 * Inch},
        {"1in + 3mm", distance_unit::Millimetre, Inch + 0.003},
        {"1in - 3mm", distance_unit::Millimetre, Inch - 0.003},
        {"-1in + 3mm", distance_unit::Millimetre, -Inch + 0.003},
        {"10 + 5", distance_unit::Millimetre, 0.015},
        {"2' 6\"", distance_unit::Millimetre, 2 * Foot + 6 * Inch},
        {"2'6\"", distance_unit::Millimetre, 2 * Foot + 6 * Inch},
        {"2ft 6in", distance_unit::Millimetre, 2 * Foot + 6 * Inch},
        {"-2' 6\"", distance_unit::Millimetre, -(2 * Foot + 6 * Inch)},
        {"2' 6\" + 1 mm", distance_unit::Millimetre, 2 * Foot + 6 * Inch + 0.001},
        {"0' 0.000\"", distance_unit::FeetInches, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The tolerance is absolute, in metres. It leaves room for rounding in the sums and is
        // still far below the smallest non-zero value expected, 0.00025 m.
        EXPECT_NEAR(ParseDistance(c.text, Unit(c.documentUnit)), c.metres, 1e-12);
    }
}

TEST(UnitTextTest, AnythingElseIsRefused)
{
    // Exponents, hexadecimal and fractions are not numbers here, and a sign needs a term after it.
    // Terms are joined only by + or -, apart from feet followed by inches, and those inches must
    // carry their own unit: "2' 6" and "2' 6 mm" both fail. Angle units are refused for a
    // distance.
    const char* bad[] = {"",           "   ",    "abc",    "12 parsecs", "1e3",
                         "1,5 mm",     "1..5",   ".",      "--1",        "1 mm mm",
                         "1 +",        "+",      "2' 6",   "2' 6 mm",    "3 mm 4 mm",
                         "45\xC2\xB0", "12 deg", "1/2 in", "0x10"};
    const auto& mm = Unit(distance_unit::Millimetre);
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        EXPECT_THROW(ParseDistance(text, mm), UnitTextError);
    }
    // Distance units are refused for an angle, and so is the foot mark in "10'", which is not
    // taken as minutes of arc.
    const char* badAngles[] = {"", "x", "10 mm", "10'", "1e1 deg"};
    for (const char* text : badAngles) {
        SCOPED_TRACE(text);
        EXPECT_THROW(ParseAngle(text, angle_unit::Degree), UnitTextError);
    }
}

TEST(UnitTextTest, AnglesReadDegreesTheDegreeSignAndRadians)
{
    // As with distances, most rows that spell a unit use the other one as the document's, so "90
    // deg" in a radian document must still give a quarter turn. Terms of different units may be
    // added: 90° + 0.5 rad is Pi / 2 + 0.5.
    const struct {
        const char* text;
        std::int32_t documentUnit;
        double radians;
    } cases[] = {
        {"90", angle_unit::Degree, geometry::Pi / 2},
        {"90 deg", angle_unit::Radian, geometry::Pi / 2},
        {"90\xC2\xB0", angle_unit::Radian, geometry::Pi / 2},
        {"1 rad", angle_unit::Degree, 1.0},
        {"1 radian", angle_unit::Degree, 1.0},
        {"2 radians", angle_unit::Degree, 2.0},
        {"1 degree", angle_unit::Radian, geometry::Pi / 180},
        {"1", angle_unit::Radian, 1.0},
        {"90\xC2\xB0 + 0.5 rad", angle_unit::Degree, geometry::Pi / 2 + 0.5},
        {"-45", angle_unit::Degree, -geometry::Pi / 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_NEAR(ParseAngle(c.text, c.documentUnit), c.radians, 1e-12);
    }
    EXPECT_EQ(FormatAngle(geometry::Pi / 4, angle_unit::Degree, 2), "45.00\xC2\xB0");
    EXPECT_EQ(FormatAngle(1.0, angle_unit::Radian, 4), "1.0000 rad");
}

TEST(UnitTextTest, FeetInchesCarryAndSign)
{
    const auto& feetInches = Unit(distance_unit::FeetInches);
    // 0.762 m is 30 inches, which splits into 2 feet and 6 inches; the precision applies to the
    // inches alone.
    EXPECT_EQ(FormatDistance(2 * Foot + 6 * Inch, feetInches, 2), "2' 6.00\"");
    // Just under a foot, past the digits a text keeps, rounds to a whole foot, never to 12 inches.
    EXPECT_EQ(FormatDistance((12 - 1e-13) * Inch, feetInches, 3), "1' 0.000\"");
    // The sign is written once, before the feet, and holds for the inches too. ParseDistance reads
    // it the same way.
    EXPECT_EQ(FormatDistance(-(2 * Foot + 6 * Inch), feetInches, 2), "-2' 6.00\"");
    EXPECT_EQ(FormatDistance(-0.0, feetInches, 2), "0' 0.00\"");
    // Zero feet are still written, and a precision of 0 leaves out the decimal point as well as
    // the decimals.
    EXPECT_EQ(FormatDistance(5 * Inch, feetInches, 0), "0' 5\"");
}

TEST(UnitTextTest, ZeroHasNoSignAndPrecisionIsClamped)
{
    const auto& mm = Unit(distance_unit::Millimetre);
    EXPECT_EQ(FormatDistance(-0.0, mm, 1), "0.0 mm");
    // A negative precision counts as 0, and one that is too large is cut to nine decimals, as the
    // next line shows for 40. Neither is an error.
    EXPECT_EQ(FormatDistance(0.012, mm, -4), "12 mm");
    EXPECT_EQ(FormatDistance(0.0123, mm, 40), "12.300000000 mm");
    // NaN and infinity have no text that could be read back, so formatting them throws instead of
    // writing "nan" or "inf".
    EXPECT_THROW(FormatDistance(std::nan(""), mm, 3), UnitTextError);
    EXPECT_THROW(FormatDistance(INFINITY, mm, 3), UnitTextError);
}

TEST(UnitTextTest, LargeCoordinatesAreNeverInExponentForm)
{
    // The largest value, 1e300 m, is 1e306 in micrometres and so still within the double range. No
    // unit should refuse any of these values.
    const double values[] = {1e9, 1e15, 123456789012.345, 1e300, -1e200, 1e-12};
    for (const auto& unit : DistanceUnitTable()) {
        for (const double value : values) {
            SCOPED_TRACE(std::to_string(unit.code) + " " + std::to_string(value));
            const std::string text = FormatDistance(value, unit, 3);
            // The unit spellings hold no letter e, so one found anywhere in the text can only come
            // from an exponent.
            EXPECT_EQ(text.find_first_of("eE"), std::string::npos) << text;
            // Within half a unit of the last decimal or of the fourteenth digit shown.
            const double step = unit.ToMetres(1e-3) / 2;
            // Rounding to fourteen digits moves a value by at most 5e-14 of its size, so 1e-13
            // covers that and the rounding of the conversions.
            EXPECT_NEAR(ParseDistance(text, unit), value, step + std::fabs(value) * 1e-13);
        }
    }
}

TEST(UnitTextTest, TextsShowAtMostFourteenSignificantDigits)
{
    // Digits before the point use up the fourteen. 4.175 m is 4175000 um, seven digits, which
    // leaves seven of the nine decimals asked for; 4175 mm leaves room for all nine. Past fourteen
    // whole digits the rest become zeros. 99999.9999999996 rounds up to six whole digits and so
    // keeps eight decimals. Feet and inches are rounded as one count of inches before the split:
    // 1e20 inches is 8333333333333333333 feet and 4 inches.
    const struct {
        double metres;
        std::int32_t code;
        int precision;
        const char* expected;
    } cases[] = {
        {4.175, distance_unit::Micrometre, 9, "4175000.0000000 um"},
        {4.175, distance_unit::Millimetre, 9, "4175.000000000 mm"},
        {4.175, distance_unit::Metre, 9, "4.175000000 m"},
        {1e9, distance_unit::Millimetre, 3, "1000000000000.0 mm"},
        {1.2345678901234567e20, distance_unit::Metre, 2, "123456789012350000000 m"},
        {99999.9999999996, distance_unit::Metre, 9, "100000.00000000 m"},
        {1e20 * Inch, distance_unit::FeetInches, 3, "8333333333333333333' 4\""},
        {-1.5e16 * Inch, distance_unit::FeetInches, 0, "-1250000000000000' 0\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        const auto& unit = Unit(c.code);
        const std::string text = FormatDistance(c.metres, unit, c.precision);
        EXPECT_EQ(text, c.expected);
        // Reading a shortened text and writing it again must not shorten or shift it a second
        // time.
        EXPECT_EQ(FormatDistance(ParseDistance(text, unit), unit, c.precision), text);
    }
}

TEST(UnitTextTest, FiniteValuesOfAnySizeReadAndValuesTooLargeForTheUnitAreRefused)
{
    // 1e303 miles is 1.6e306 m: the conversion must not overflow on the way.
    const std::string miles = "1" + std::string(303, '0') + " mi";
    // Going through the document's millimetres would give 1.6e309, past the largest double of
    // about 1.8e308, although the result in metres fits.
    EXPECT_DOUBLE_EQ(ParseDistance(miles, Unit(distance_unit::Millimetre)), 1.609344e306);
    EXPECT_DOUBLE_EQ(ParseAngle("1" + std::string(307, '0') + " deg", angle_unit::Degree),
                     1e307 / 180 * geometry::Pi);
    // A number past the double range reads when its metres or radians are within it.
    EXPECT_DOUBLE_EQ(ParseDistance("4" + std::string(310, '0') + " mm", Unit(distance_unit::Metre)),
                     4e307);
    EXPECT_DOUBLE_EQ(
        ParseDistance("-12" + std::string(309, '0') + ".5 um", Unit(distance_unit::Metre)),
        -1.2e304);
    // 1e309 is itself too large for a double, so the expected value is computed from 1e299 and
    // multiplied by 1e10 last. A point is 254 / 720000 m, a 72nd of an inch. The radian case below
    // is built the same way.
    EXPECT_DOUBLE_EQ(ParseDistance("1" + std::string(309, '0') + " pt", Unit(distance_unit::Metre)),
                     1e299 * 254 / 720000 * 1e10);
    EXPECT_DOUBLE_EQ(ParseAngle("1" + std::string(309, '0') + " deg", angle_unit::Radian),
                     1e299 / 180 * geometry::Pi * 1e10);
    // Smaller than the smallest double: zero, not an error.
    EXPECT_EQ(ParseDistance("0." + std::string(400, '0') + "1 m", Unit(distance_unit::Metre)), 0.0);
    // The limit applies to the result in metres: 2e308 m is just past the largest double, and
    // 1e306 km is 1e309 m although its own number would fit.
    EXPECT_THROW(ParseDistance("2" + std::string(308, '0') + " m", Unit(distance_unit::Metre)),
                 UnitOverflowError);
    EXPECT_THROW(ParseDistance("1" + std::string(306, '0') + " km", Unit(distance_unit::Metre)),
                 UnitOverflowError);
    EXPECT_THROW(ParseDistance("1" + std::string(400, '0') + " um", Unit(distance_unit::Metre)),
                 UnitOverflowError);

    // The largest distance either way in miles: rounded to its digits it would read back past
    // the largest double, so its digits are rounded towards zero.
    for (const double metres : {DBL_MAX, -DBL_MAX}) {
        const std::string text = FormatDistance(metres, Unit(distance_unit::Mile), 3);
        // Dividing by the original makes the bound relative and lets one check serve both signs.
        // Cutting digits off can lose almost a whole unit of the fourteenth digit, twice what
        // rounding loses, which is still within 1e-13 here.
        EXPECT_NEAR(ParseDistance(text, Unit(distance_unit::Metre)) / metres, 1.0, 1e-13) << text;
    }

    // Finite in metres, past the double range in the unit: never "inf um" or "inf' -nan\"".
    const struct {
        double metres;
        std::int32_t code;
    } tooLarge[] = {
        {1e305, distance_unit::Micrometre},
        {1e307, distance_unit::FeetInches},
        {-1e307, distance_unit::InchMark},
        {1.7e308, distance_unit::Mil},
    };
    for (const auto& c : tooLarge) {
        SCOPED_TRACE(c.code);
        EXPECT_THROW(FormatDistance(c.metres, Unit(c.code), 3), UnitOverflowError);
    }
    for (const double radians : {1e307, -DBL_MAX}) {
        // Written as try and catch because the message is checked too. 1e307 rad is about 5.7e308
        // degrees, past the double range.
        try {
            FormatAngle(radians, angle_unit::Degree, 2);
            ADD_FAILURE() << radians << " rad was written in degrees";
        } catch (const UnitOverflowError& e) {
            EXPECT_STREQ(e.what(), "the value is too large to be written");
        }
    }
    // About 5.7e306 degrees, which still fits. The largest double in radians needs no conversion
    // and must be writable as well.
    EXPECT_NO_THROW(FormatAngle(1e305, angle_unit::Degree, 2));
    const std::string largest = FormatAngle(DBL_MAX, angle_unit::Radian, 2);
    EXPECT_NEAR(ParseAngle(largest, angle_unit::Radian) / DBL_MAX, 1.0, 1e-13) << largest;
}

TEST(UnitTextTest, EveryTextShownReadsBackToTheSameText)
{
    // The fixed seed draws the same numbers on every run with the same standard library, so a
    // failure can be repeated.
    std::mt19937_64 random(380);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    std::uniform_int_distribution<int> exponent(-12, 300);
    // Takes the conversions as parameters so that distances and angles share one check. A value
    // the formatter refuses has no text to read back and is passed over.
    const auto roundTrip = [](double value, auto format, auto parse) {
        std::string text;
        try {
            text = format(value);
        } catch (const UnitTextError&) {
            return;
        }
        SCOPED_TRACE(text);
        // Compares texts, not values: the first format may round the value, but the text it gives
        // must then stay as it is.
        EXPECT_EQ(format(parse(text)), text);
    };
    for (const auto& unit : DistanceUnitTable()) {
        for (int precision = 0; precision <= MaxUnitPrecision; ++precision) {
            for (int i = 0; i < 100; ++i) {
                // The exponent is divided as an integer, so the powers are whole, from 10^-1 (-12
                // / 10 gives -1) to 10^30. This mixes everyday sizes with values that have far
                // more whole digits than a text keeps.
                const double value = mantissa(random) * std::pow(10.0, exponent(random) / 10);
                roundTrip(
                    value, [&](double v) { return FormatDistance(v, unit, precision); },
                    [&](const std::string& t) { return ParseDistance(t, unit); });
            }
            roundTrip(
                4.175, [&](double v) { return FormatDistance(v, unit, precision); },
                [&](const std::string& t) { return ParseDistance(t, unit); });
        }
    }
    for (const std::int32_t unit : {angle_unit::Degree, angle_unit::Radian}) {
        for (int precision = 0; precision <= MaxUnitPrecision; ++precision) {
            for (int i = 0; i < 200; ++i) {
                const double value = mantissa(random) * std::pow(10.0, exponent(random) / 10);
                roundTrip(
                    value, [&](double v) { return FormatAngle(v, unit, precision); },
                    [&](const std::string& t) { return ParseAngle(t, unit); });
            }
        }
    }
}

// Decimals of the number in a text: the digits after its point.
int DecimalsOf(const std::string& text)
{
    // Stops at the first character after the point that is not a digit, so a unit after the number
    // is not counted: "12.50 mm" has the point at 2 and the space at 5, giving 5 - 2 - 1 = 2. A
    // number that ends the text runs to its end, and a text without a point has 0 decimals.
    const std::size_t point = text.find('.');
    if (point == std::string::npos)
        return 0;
    const std::size_t end = text.find_first_not_of("0123456789", point + 1);
    return static_cast<int>((end == std::string::npos ? text.size() : end) - point - 1);
}

// A number of 1 to 14 random digits with `decimals` of them after the point ("0.0042", "17").
std::string RandomNumberText(std::mt19937_64& random, int decimals)
{
    std::uniform_int_distribution<int> length(1, 14);
    std::uniform_int_distribution<int> digit(0, 9);
    std::string digits(static_cast<std::size_t>(length(random)), '0');
    for (char& c : digits)
        c = static_cast<char>('0' + digit(random));
    // Pads with zeros until one digit is left before the point. "42" with four decimals gets 4 - 2
    // + 1 = 3 zeros, "00042", and the point then goes in at 5 - 4 = 1, giving "0.0042". The zeros
    // in front are not significant, so the number stays within fourteen digits.
    if (static_cast<int>(digits.size()) <= decimals)
        digits.insert(0, static_cast<std::size_t>(decimals) - digits.size() + 1, '0');
    if (decimals > 0)
        digits.insert(digits.size() - static_cast<std::size_t>(decimals), ".");
    return digits;
}

// Gives distance and angle units one shape, so the tests below can run the same loop over both.
struct TextUnit {
    std::string name;
    std::function<std::string(double, int)> format;
    std::function<double(const std::string&)> parse;
    // Appended to a number to make a text of the unit; empty for feet and inches.
    std::string suffix;
};

std::vector<TextUnit> EveryTextUnit()
{
    std::vector<TextUnit> units;
    for (const auto& unit : DistanceUnitTable()) {
        // The lambdas keep a pointer to the table's entry, not a copy, so the table must outlive
        // the list returned. The loop variable has to be a reference, or the pointer would be to a
        // local copy.
        const DistanceUnit* u = &unit;
        // Follows the layout FormatDistance writes: a mark joins the number directly, as in
        // 12.500", and a spelling in letters follows a space. Feet and inches have no single
        // number to append to, and the tests use the empty suffix to tell them apart.
        const std::string suffix = unit.style == UnitStyle::FeetInches ? ""
                                   : unit.style == UnitStyle::Mark
                                       ? std::string(unit.spelling)
                                       : " " + std::string(unit.spelling);
        units.push_back({std::to_string(unit.code),
                         [u](double v, int p) { return FormatDistance(v, *u, p); },
                         [u](const std::string& t) { return ParseDistance(t, *u); }, suffix});
    }
    for (const std::int32_t angle : {angle_unit::Degree, angle_unit::Radian}) {
        units.push_back({angle == angle_unit::Degree ? "degree" : "radian",
                         [angle](double v, int p) { return FormatAngle(v, angle, p); },
                         [angle](const std::string& t) { return ParseAngle(t, angle); },
                         angle == angle_unit::Degree ? "\xC2\xB0" : " rad"});
    }
    return units;
}

TEST(UnitTextTest, AValueATextGaveIsShownAsTheShortestTextThatGivesItExactly)
{
    std::mt19937_64 random(22);
    std::uniform_int_distribution<int> decimalsOf(0, 12);
    std::uniform_int_distribution<int> feet(0, 999);
    std::uniform_int_distribution<int> inches(0, 11);
    for (const TextUnit& unit : EveryTextUnit()) {
        for (int precision = 0; precision <= MaxUnitPrecision; ++precision) {
            for (int i = 0; i < 100; ++i) {
                // Feet and inches count the inches' digits: up to five whole ones here.
                const int decimals =
                    unit.suffix.empty() ? std::min(decimalsOf(random), 9) : decimalsOf(random);
                std::string typed = RandomNumberText(random, decimals);
                if (unit.suffix.empty())
                    typed = std::to_string(feet(random)) + "' " + std::to_string(inches(random)) +
                            typed.substr(std::min(typed.find('.'), typed.size())) + "\"";
                else
                    typed += unit.suffix;
                SCOPED_TRACE(unit.name + ": " + typed + " at " + std::to_string(precision));
                const double value = unit.parse(typed);
                const std::string shown = unit.format(value, precision);
                // Equal to the last bit, not merely near: the text shown must stand for the very
                // double that was typed.
                EXPECT_EQ(unit.parse(shown), value) << shown;
                // Extra decimals may appear only as far as the typed text had them. "0.0042 m" at
                // precision 1 may show four decimals, at precision 6 no more than six.
                EXPECT_LE(DecimalsOf(shown), std::max(DecimalsOf(typed), precision)) << shown;
            }
        }
    }
}

TEST(UnitTextTest, AnyDoubleIsShownExactlyWithTheFewestDecimalsOrAtThePrecision)
{
    std::mt19937_64 random(2027);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_int_distribution<int> exponent(-7, 7);
    std::bernoulli_distribution negative(0.5);
    for (const TextUnit& unit : EveryTextUnit()) {
        for (int precision = 0; precision <= MaxUnitPrecision; ++precision) {
            for (int i = 0; i < 100; ++i) {
                const double value = (negative(random) ? -1 : 1) * mantissa(random) *
                                     std::pow(10.0, exponent(random));
                const std::string shown = unit.format(value, precision);
                SCOPED_TRACE(unit.name + ": " + shown + " at " + std::to_string(precision));
                const int decimals = DecimalsOf(shown);
                // Many doubles need up to seventeen digits, more than a text keeps. Decimals past
                // the precision are allowed only when they make the text exact, so an inexact text
                // must keep to the precision.
                if (unit.parse(shown) != value) {
                    // No text within the significant digits gives this double.
                    EXPECT_LE(decimals, precision);
                    continue;
                }
                // Within the precision the count of decimals was asked for, not chosen, so there
                // is no shorter text to try. Feet and inches are passed over because the steps
                // below need one number followed by a suffix.
                if (decimals <= precision || unit.suffix.empty())
                    continue;
                // One decimal fewer no longer gives the same double.
                const std::string number = shown.substr(0, shown.size() - unit.suffix.size());
                std::array<char, 64> buffer{};
                // Rounds the number shown to one decimal fewer, so "0.0042" is tried as "0.004".
                // Here decimals is greater than precision and so at least 1, which keeps the count
                // passed from going negative. No terminating zero is written, hence the string is
                // built from the two pointers.
                const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                                     std::strtod(number.c_str(), nullptr),
                                                     std::chars_format::fixed, decimals - 1);
                ASSERT_EQ(ec, std::errc());
                const std::string shorter = std::string(buffer.data(), end) + unit.suffix;
                EXPECT_NE(unit.parse(shorter), value) << shorter;
            }
        }
    }
}

TEST(UnitTextTest, FormatThenParseGivesTheSameValueToThePrecision)
{
    std::mt19937_64 random(380);
    // 50 m is 50000000 um, eight whole digits, and the six decimals at most asked for below make
    // fourteen. The digit limit therefore never cuts the precision, and half a step of the last
    // decimal is a fair bound.
    std::uniform_real_distribution<double> metres(-50.0, 50.0);
    for (const auto& unit : DistanceUnitTable()) {
        for (int precision = 0; precision <= 6; ++precision) {
            for (int i = 0; i < 200; ++i) {
                const double value = metres(random);
                const std::string text = FormatDistance(value, unit, precision);
                SCOPED_TRACE(text);
                const double parsed = ParseDistance(text, unit);
                // Half a unit of the last decimal, in metres.
                const double step = unit.ToMetres(std::pow(10.0, -precision)) / 2;
                EXPECT_LE(std::fabs(parsed - value), step + std::fabs(value) * 1e-14);
                EXPECT_EQ(FormatDistance(parsed, unit, precision), text);
            }
        }
    }
}

// Each test gets a new drawing, so units and precision set in one do not carry over to the next.
class DrawingUnitsTest : public ::testing::Test {
protected:
    std::shared_ptr<SimDrawing> drawing = SimDrawing::New();
};

TEST_F(DrawingUnitsTest, TheDrawingFormatsInItsUnitAndPrecision)
{
    EXPECT_EQ(drawing->DistanceUnits(), distance_unit::Millimetre);
    // A new drawing shows distances with three decimals, without a precision having been set.
    EXPECT_EQ(drawing->FormatUnit(UnitKindDistance, 0.00035), QStringLiteral("0.350 mm"));
    // More decimals than the precision where the value needs them, never fewer.
    drawing->SetDistancePrecision(1);
    EXPECT_EQ(drawing->FormatUnit(UnitKindDistance, 0.13), QStringLiteral("130.0 mm"));
    EXPECT_EQ(drawing->FormatUnit(UnitKindDistance, 0.00025), QStringLiteral("0.25 mm"));
    EXPECT_EQ(drawing->FormatUnit(UnitKindDistance, 0.00013), QStringLiteral("0.13 mm"));
    const double typed = drawing->ParseUnitValue(UnitKindDistance, QStringLiteral("0.253 mm"));
    EXPECT_EQ(drawing->FormatUnit(UnitKindDistance, typed), QStringLiteral("0.253 mm"));
    // Exact equality again: reading 0.13 in millimetres must give the same double as the literal
    // 0.00013, with no error left from the conversion.
    EXPECT_EQ(drawing->ParseUnitValue(UnitKindDistance, QStringLiteral("0.13")), 0.00013);
    drawing->SetDistanceUnits(distance_unit::FeetInches);
    drawing->SetDistancePrecision(2);
    EXPECT_EQ(drawing->FormatUnit(UnitKindDistance, 2 * Foot + 6 * Inch),
              QStringLiteral("2' 6.00\""));
    EXPECT_EQ(drawing->FormatUnit(UnitKindAngle, geometry::Pi), QString::fromUtf8("180.00°"));
    EXPECT_NEAR(drawing->ParseUnitValue(UnitKindDistance, QStringLiteral("1in + 3mm")),
                Inch + 0.003, 1e-12);
    EXPECT_NEAR(drawing->ParseUnitValue(UnitKindAngle, QString::fromUtf8("90°")), geometry::Pi / 2,
                1e-12);
}

// Under a locale that writes a decimal comma the drawing writes one too, and reads it and the
// point alike; the text reads back to the value it was written from.
TEST_F(DrawingUnitsTest, TextsUseTheLocalesDecimalSeparatorAndStillReadAPoint)
{
    // A default-constructed QLocale is the current default, kept here to be put back at the end.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    drawing->SetDistancePrecision(1);
    EXPECT_EQ(drawing->FormatUnit(UnitKindDistance, 0.13), QStringLiteral("130,0 mm"));
    // Angles keep two decimals although the distance precision is now 1: the two precisions are
    // separate.
    EXPECT_EQ(drawing->FormatUnit(UnitKindAngle, geometry::Pi), QString::fromUtf8("180,00°"));
    EXPECT_EQ(drawing->ParseUnitValue(UnitKindDistance, QStringLiteral("130,5 mm")), 0.1305);
    EXPECT_EQ(drawing->ParseUnitValue(UnitKindDistance, QStringLiteral("130.5 mm")), 0.1305);
    const QString written = drawing->FormatUnit(UnitKindDistance, 0.00025);
    EXPECT_EQ(written, QStringLiteral("0,25 mm"));
    EXPECT_EQ(drawing->ParseUnitValue(UnitKindDistance, written), 0.00025);
    // The default locale belongs to the whole process, so later tests would write commas if it
    // stayed. A failed EXPECT carries on to this line; an ASSERT above it would skip it.
    QLocale::setDefault(before);
    // The same drawing writes a point again, so the separator follows the current default locale
    // instead of being fixed when the drawing is made.
    EXPECT_EQ(drawing->FormatUnit(UnitKindDistance, 0.13), QStringLiteral("130.0 mm"));
}

TEST_F(DrawingUnitsTest, FieldsReadAndWriteInTheDocumentsCurrentUnits)
{
    // All rows show 1.2192 m, which is 4 feet or 48 inches, and Pi / 6. In metres the distance
    // needs a fourth decimal to be exact and gets it. Pi / 6 in radians has no exact text within
    // fourteen digits, so it stays at the two decimals of the precision.
    const struct {
        std::int32_t distanceUnit;
        std::int32_t angleUnit;
        const char* distance;
        const char* angle;
    } documents[] = {
        {distance_unit::Millimetre, angle_unit::Degree, "1219.200 mm", "30.00\xC2\xB0"},
        {distance_unit::Metre, angle_unit::Radian, "1.2192 m", "0.52 rad"},
        {distance_unit::Inch, angle_unit::Degree, "48.000 in", "30.00\xC2\xB0"},
        {distance_unit::FeetInches, angle_unit::Radian, "4' 0.000\"", "0.52 rad"},
        {distance_unit::FootMark, angle_unit::Degree, "4.000'", "30.00\xC2\xB0"},
    };
    for (const auto& d : documents) {
        SCOPED_TRACE(d.distance);
        drawing->SetDistanceUnits(d.distanceUnit);
        drawing->SetAngleUnits(d.angleUnit);
        const QString distance = drawing->FormatUnit(UnitKindDistance, 1.2192);
        const QString angle = drawing->FormatUnit(UnitKindAngle, geometry::Pi / 6);
        EXPECT_EQ(distance, QString::fromUtf8(d.distance));
        EXPECT_EQ(angle, QString::fromUtf8(d.angle));
        // A field confirmed unchanged writes the value its text stands for and shows it again.
        EXPECT_EQ(drawing->FormatUnit(UnitKindDistance,
                                      drawing->ParseUnitValue(UnitKindDistance, distance)),
                  distance);
        EXPECT_EQ(drawing->FormatUnit(UnitKindAngle, drawing->ParseUnitValue(UnitKindAngle, angle)),
                  angle);
        // A bare number is in the document's unit.
        EXPECT_DOUBLE_EQ(drawing->ParseUnitValue(UnitKindDistance, QStringLiteral("2")),
                         FindDistanceUnit(d.distanceUnit)->ToMetres(2.0));
    }
}

TEST_F(DrawingUnitsTest, AValueTooLargeForTheUnitIsAnOverflow)
{
    drawing->SetDistanceUnits(distance_unit::Micrometre);
    ASSERT_THAT([&] { drawing->FormatUnit(UnitKindDistance, 1e305); },
                RaisesComError(error_number::Overflow,
                               HasSubstr("Overflow: the value is too large to be written")));
    const QString tooLarge = QStringLiteral("1") + QString(309, QLatin1Char('0')) + " m";
    ASSERT_THAT([&] { drawing->ParseUnitValue(UnitKindDistance, tooLarge); },
                RaisesComError(error_number::Overflow,
                               AllOf(StartsWith("Overflow: \"1000"),
                                     HasSubstr("\" is a distance too large to hold"))));
    const QString tooLargeAngle = QStringLiteral("1") + QString(310, QLatin1Char('0')) + " rad";
    ASSERT_THAT([&] { drawing->ParseUnitValue(UnitKindAngle, tooLargeAngle); },
                RaisesComError(error_number::Overflow, HasSubstr("is an angle too large")));
    drawing->SetDistanceUnits(distance_unit::Mile);
    // The 1e305 m that was refused in micrometres is about 6.2e301 miles, so the overflow depends
    // on the unit and not on the distance alone.
    EXPECT_NO_THROW(drawing->FormatUnit(UnitKindDistance, 1e305));
}

TEST_F(DrawingUnitsTest, UnreadableTextIsATypeMismatch)
{
    ASSERT_THAT([&] { drawing->ParseUnitValue(UnitKindDistance, QStringLiteral("twelve")); },
                RaisesComError(error_number::TypeMismatch,
                               AllOf(StartsWith("Type mismatch"), HasSubstr("twelve"))));
    // An unknown kind, an infinite value and an unknown unit code are each reported as a ComError;
    // the error number is not checked for these.
    EXPECT_THROW(drawing->ParseUnitValue(3, QStringLiteral("1")), ComError);
    EXPECT_THROW(drawing->FormatUnit(UnitKindDistance, INFINITY), ComError);
    EXPECT_THROW(drawing->SetDistanceUnits(7), ComError);
}

} // namespace
} // namespace ct380::sim
