// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "sim/engine/unit_text.h"

#include "sim/engine/geometry.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>

namespace ct380::sim {
namespace {

constexpr int InchesPerFoot = 12;
constexpr double DegreesPerHalfTurn = 180.0;
// The most significant digits a text shows. A double keeps 15; reading a text and writing it
// again converts between units a few times, each rounding the last bit, and one digit of
// headroom keeps every such error below half a unit of the last digit shown.
constexpr int SignificantDigits = 14;

int ClampPrecision(int precision)
{
    return std::clamp(precision, 0, MaxUnitPrecision);
}

void RequireFinite(double value)
{
    if (!std::isfinite(value))
        throw UnitTextError("the value is not a finite number");
}

// Fixed notation, whatever the magnitude; "-0.00" becomes "0.00".
std::string FixedText(double value, int precision)
{
    // The longest double in fixed notation has 309 digits before the point.
    std::array<char, 400> buffer{};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                         std::chars_format::fixed, precision);
    if (ec != std::errc())
        throw UnitTextError("the value cannot be written");
    std::string text(buffer.data(), end);
    if (!text.empty() && text.front() == '-' &&
        text.find_first_not_of("0.", 1) == std::string::npos)
        text.erase(0, 1);
    return text;
}

// Where a value's digits start and end within the significant digits: `firstDecimals` decimals
// are the fewest that show a digit other than zero, `mostDecimals` the most that stay within
// the significant digits (negative where whole digits past them are written as zeros).
struct DigitSpan {
    int firstDecimals;
    int mostDecimals;
};

// The value in scientific notation, rounded to the significant digits, so that a carry (9.99...
// to 10) is counted.
std::string ScientificText(double value)
{
    std::array<char, 32> buffer{};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                         std::chars_format::scientific, SignificantDigits - 1);
    if (ec != std::errc())
        throw UnitTextError("the value cannot be written");
    return std::string(buffer.data(), end);
}

DigitSpan DigitsOf(double value)
{
    RequireFinite(value);
    const std::string scientific = ScientificText(value);
    const std::size_t mark = scientific.find('e');
    const char* exponentText = scientific.data() + mark + 1;
    if (*exponentText == '+')
        ++exponentText;
    int exponent = 0;
    std::from_chars(exponentText, scientific.data() + scientific.size(), exponent);
    return {-exponent, SignificantDigits - 1 - exponent};
}

// A value in a unit with `precision` decimals, or fewer where the digits would pass the
// significant digits; past them, whole numbers are written with zeros.
std::string NumberText(double value, int precision)
{
    const int decimals = DigitsOf(value).mostDecimals;
    if (decimals >= 0)
        return FixedText(value, std::min(precision, decimals));
    const std::string scientific = ScientificText(value);
    std::string text;
    for (const char c : scientific.substr(0, scientific.find('e'))) {
        if (c != '.')
            text += c;
    }
    text.append(static_cast<std::size_t>(-decimals), '0');
    return text;
}

// The shortest text, at `precision` decimals or more, that reads back to exactly `value`: a
// value the user did not change survives being shown and read again, whatever the drawing's
// precision. A value made by arithmetic (a cosine, a unit conversion) may need all seventeen
// digits, which no text within the significant digits gives; it is shown at `precision`.
template <class TextAt, class ReadBack>
std::string ShortestText(double value, double shownNumber, int precision, TextAt textAt,
                         ReadBack readBack)
{
    const DigitSpan digits = DigitsOf(shownNumber);
    const int most = std::max(digits.mostDecimals, 0);
    // With fewer decimals than reach its first digit a value shows as zero or as a power of ten
    // it is not.
    const int first = value == 0.0 ? precision : std::max(precision, digits.firstDecimals);
    for (int decimals = std::min(first, most); decimals <= most; ++decimals) {
        std::string text = textAt(decimals);
        try {
            if (readBack(text) == value)
                return text;
        } catch (const UnitTextError&) {
            // Rounded up past the largest value the unit can read: more decimals may do.
        }
    }
    return textAt(precision);
}

// The metres a number text in `unit` stands for, rounded once, for a unit that is an integer
// number of metres over a power of ten (every unit but the point, the pica and the survey foot):
// the digits are multiplied by the integer exactly and the point is moved, so that "0.13 mm" is
// the double nearest 0.00013 m, as the metres written "0.00013" are. Empty for any other unit.
std::optional<double> ExactMetres(std::string_view number, const DistanceUnit& unit)
{
    constexpr double MaxExactFactor = 1e9;
    double denominator = unit.metresDenominator;
    int shift = 0;
    while (denominator > 1.0 && std::fmod(denominator, 10.0) == 0.0) {
        denominator /= 10.0;
        ++shift;
    }
    const double factor = unit.metresNumerator;
    if (denominator != 1.0 || factor != std::floor(factor) || factor > MaxExactFactor)
        return std::nullopt;

    std::string digits;
    digits.reserve(number.size() + 12);
    for (const char c : number) {
        if (c != '.')
            digits += c;
    }
    if (const std::size_t point = number.find('.'); point != std::string_view::npos)
        shift += static_cast<int>(number.size() - point - 1);
    // The digits times the factor, from the last digit on.
    std::uint64_t carry = 0;
    const auto multiplier = static_cast<std::uint64_t>(factor);
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        const std::uint64_t product = static_cast<std::uint64_t>(*it - '0') * multiplier + carry;
        *it = static_cast<char>('0' + product % 10);
        carry = product / 10;
    }
    if (carry != 0)
        digits.insert(0, std::to_string(carry));
    const std::size_t leading = digits.find_first_not_of('0');
    if (leading == std::string::npos)
        return 0.0;
    const long magnitude = static_cast<long>(digits.size() - leading) - 1 - shift;
    digits += 'e';
    digits += std::to_string(-shift);
    double value = 0.0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value,
                                           std::chars_format::scientific);
    if (ec == std::errc::result_out_of_range) {
        if (magnitude > 0)
            throw UnitOverflowError("the value is too large");
        return 0.0;
    }
    return value;
}

constexpr const char* TooLargeToWrite = "the value is too large to be written";

// The text textOf gives the value, read back to be sure: rounding to the digits shown can carry
// a value near the largest one past it, and then the value is shown rounded towards zero, by a
// unit of the last digit shown. A text that cannot be read back is never shown.
template <class ReadBack, class TextOf>
std::string ReadableText(double value, ReadBack readBack, TextOf textOf)
{
    constexpr double TowardsZero = 1.0 - 2e-14;
    for (const double shown : {value, value * TowardsZero}) {
        std::string text = textOf(shown);
        try {
            readBack(text);
            return text;
        } catch (const UnitTextError&) {
        }
    }
    throw UnitOverflowError(TooLargeToWrite);
}

// Whole feet and the inches left over. The inches are rounded once, then split exactly by a
// long division of their digits, so the inches never show 12 and no size is too large.
std::string FeetInchesText(double metres, const DistanceUnit& unit, int precision)
{
    const double inches = unit.FromMetres(metres);
    const std::string rounded = NumberText(std::fabs(inches), precision);
    const std::size_t point = std::min(rounded.find('.'), rounded.size());
    std::string feet;
    int remainder = 0;
    for (std::size_t i = 0; i < point; ++i) {
        const int current = remainder * 10 + (rounded[i] - '0');
        if (!feet.empty() || current >= InchesPerFoot)
            feet += static_cast<char>('0' + current / InchesPerFoot);
        remainder = current % InchesPerFoot;
    }
    if (feet.empty())
        feet = "0";
    const bool negative = inches < 0.0 && rounded.find_first_not_of("0.") != std::string::npos;
    return (negative ? "-" : "") + feet + "' " + std::to_string(remainder) + rounded.substr(point) +
           "\"";
}

// Reads the quantities of a distance or angle text.
class UnitParser {
public:
    enum class Kind { Distance, Angle };

    UnitParser(std::string_view text, Kind kind, const DistanceUnit* documentDistance,
               std::int32_t documentAngle)
        : text_(text), kind_(kind), documentDistance_(documentDistance),
          documentAngle_(documentAngle)
    {}

    double Parse()
    {
        SkipBlanks();
        if (AtEnd())
            Fail("the text is empty");
        double total = SignedQuantity();
        for (;;) {
            SkipBlanks();
            if (AtEnd())
                break;
            const char op = text_[pos_];
            if (op != '+' && op != '-')
                Fail("unexpected text");
            ++pos_;
            const double next = SignedQuantity();
            total = op == '+' ? total + next : total - next;
        }
        if (!std::isfinite(total))
            TooLarge();
        return total;
    }

private:
    // A number as read: value times ten to the exponent. The exponent is other than zero only
    // for a number beyond the double range, whose quantity may yet fit once in metres or
    // radians.
    struct ReadNumber {
        double value = 0.0;
        int exponent = 0;
    };

    [[noreturn]] void Fail(const char* why) const { throw UnitTextError(why); }
    [[noreturn]] static void TooLarge() { throw UnitOverflowError("the value is too large"); }

    static double Scaled(double value, int exponent)
    {
        constexpr double LargestExactPower = 1e22;
        constexpr int LargestExactExponent = 22;
        for (; exponent > LargestExactExponent; exponent -= LargestExactExponent)
            value *= LargestExactPower;
        value *= std::pow(10.0, exponent);
        if (!std::isfinite(value))
            TooLarge();
        return value;
    }

    bool AtEnd() const { return pos_ >= text_.size(); }

    void SkipBlanks()
    {
        while (!AtEnd() && (text_[pos_] == ' ' || text_[pos_] == '\t'))
            ++pos_;
    }

    double SignedQuantity()
    {
        SkipBlanks();
        double sign = 1.0;
        if (!AtEnd() && (text_[pos_] == '+' || text_[pos_] == '-')) {
            sign = text_[pos_] == '-' ? -1.0 : 1.0;
            ++pos_;
            SkipBlanks();
        }
        return sign * Quantity();
    }

    // A number with an optional unit; feet may be followed by inches without an operator.
    double Quantity()
    {
        const std::string_view number = Number();
        SkipBlanks();
        const std::string_view spelling = UnitSpelling();
        if (kind_ == Kind::Angle) {
            const ReadNumber angle = NumberValue(number);
            return Scaled(AngleValue(angle.value, spelling), angle.exponent);
        }
        const DistanceUnit* unit =
            spelling.empty() ? documentDistance_ : DistanceUnitBySpelling(spelling);
        if (!unit)
            Fail("unknown unit");
        double metres = Metres(number, *unit);
        if (unit->code == distance_unit::Foot || unit->code == distance_unit::FootMark) {
            if (const auto inches = FollowingInches())
                metres += *inches;
        }
        return metres;
    }

    std::optional<double> FollowingInches()
    {
        const std::size_t mark = pos_;
        SkipBlanks();
        if (AtEnd() || !StartsNumber(text_[pos_])) {
            pos_ = mark;
            return std::nullopt;
        }
        const std::string_view number = Number();
        SkipBlanks();
        const DistanceUnit* unit = DistanceUnitBySpelling(UnitSpelling());
        if (!unit || unit->code != distance_unit::Inch)
            Fail("feet must be followed by inches");
        return Metres(number, *unit);
    }

    double Metres(std::string_view number, const DistanceUnit& unit) const
    {
        if (const auto exact = ExactMetres(number, unit))
            return *exact;
        const ReadNumber read = NumberValue(number);
        return Scaled(unit.ToMetres(read.value), read.exponent);
    }

    double AngleValue(double number, std::string_view spelling) const
    {
        const std::int32_t unit = spelling.empty() ? documentAngle_ : AngleUnitBySpelling(spelling);
        if (unit == angle_unit::Degree)
            return ScaleByRatio(number, geometry::Pi, DegreesPerHalfTurn);
        if (unit == angle_unit::Radian)
            return number;
        Fail("unknown unit");
    }

    static bool StartsNumber(char c) { return (c >= '0' && c <= '9') || c == '.'; }

    // The text of a number: digits with at most one point.
    std::string_view Number()
    {
        const std::size_t start = pos_;
        int digits = 0;
        int points = 0;
        while (!AtEnd() && StartsNumber(text_[pos_])) {
            if (text_[pos_] == '.')
                ++points;
            else
                ++digits;
            ++pos_;
        }
        if (digits == 0 || points > 1)
            Fail("a number is expected");
        return text_.substr(start, pos_ - start);
    }

    ReadNumber NumberValue(std::string_view number) const
    {
        double value = 0.0;
        const char* first = number.data();
        const char* last = number.data() + number.size();
        const auto [end, ec] = std::from_chars(first, last, value, std::chars_format::fixed);
        if (ec == std::errc::result_out_of_range && end == last) {
            // Past the double range either way: without a whole part, the number is zero.
            const char* point = std::find(first, last, '.');
            std::string_view whole(first, static_cast<std::size_t>(point - first));
            whole.remove_prefix(std::min(whole.find_first_not_of('0'), whole.size()));
            if (whole.empty())
                return {};
            return Shifted(whole, point == last ? std::string_view()
                                                : std::string_view(point + 1, last - point - 1));
        }
        if (ec != std::errc() || end != last)
            Fail("a number is expected");
        return {value, 0};
    }

    // A whole part too large for a double, read with its point moved left until it fits.
    static ReadNumber Shifted(std::string_view whole, std::string_view fraction)
    {
        constexpr std::size_t KeptWholeDigits = 300;
        const std::size_t shift = whole.size() - std::min(whole.size(), KeptWholeDigits);
        std::string moved(whole.substr(0, whole.size() - shift));
        moved += '.';
        moved += whole.substr(whole.size() - shift);
        moved += fraction;
        ReadNumber number;
        std::from_chars(moved.data(), moved.data() + moved.size(), number.value,
                        std::chars_format::fixed);
        number.exponent = static_cast<int>(shift);
        return number;
    }

    // The letters (or the one mark) that follow a number; empty when none do.
    std::string_view UnitSpelling()
    {
        if (AtEnd())
            return {};
        const std::size_t start = pos_;
        const char c = text_[pos_];
        if (c == '\'' || c == '"') {
            ++pos_;
            return text_.substr(start, 1);
        }
        while (!AtEnd() && IsUnitLetter(text_[pos_]))
            ++pos_;
        return text_.substr(start, pos_ - start);
    }

    // ASCII letters and the bytes of UTF-8 sequences (the degree sign, the micro sign).
    static bool IsUnitLetter(char c)
    {
        const auto u = static_cast<unsigned char>(c);
        return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u >= 0x80;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    Kind kind_;
    const DistanceUnit* documentDistance_;
    std::int32_t documentAngle_;
};

} // namespace

std::string FormatDistance(double metres, const DistanceUnit& unit, int precision)
{
    RequireFinite(metres);
    precision = ClampPrecision(precision);
    if (!std::isfinite(unit.FromMetres(metres)))
        throw UnitOverflowError(TooLargeToWrite);
    const auto readBack = [&](const std::string& text) { return ParseDistance(text, unit); };
    return ReadableText(metres, readBack, [&](double value) {
        const double number = unit.FromMetres(value);
        const auto textAt = [&](int decimals) {
            switch (unit.style) {
            case UnitStyle::FeetInches:
                return FeetInchesText(value, unit, decimals);
            case UnitStyle::Mark:
                return NumberText(number, decimals) + std::string(unit.spelling);
            case UnitStyle::Decimal:
                break;
            }
            return NumberText(number, decimals) + " " + std::string(unit.spelling);
        };
        return ShortestText(value, std::fabs(number), precision, textAt, readBack);
    });
}

std::string FormatAngle(double radians, std::int32_t angleUnit, int precision)
{
    RequireFinite(radians);
    precision = ClampPrecision(precision);
    const bool inRadians = angleUnit == angle_unit::Radian;
    const auto numberOf = [&](double value) {
        return inRadians ? value : ScaleByRatio(value, DegreesPerHalfTurn, geometry::Pi);
    };
    if (!std::isfinite(numberOf(radians)))
        throw UnitOverflowError(TooLargeToWrite);
    const auto readBack = [&](const std::string& text) { return ParseAngle(text, angleUnit); };
    return ReadableText(radians, readBack, [&](double value) {
        const double number = numberOf(value);
        const auto textAt = [&](int decimals) {
            return NumberText(number, decimals) + (inRadians ? " rad" : "\xC2\xB0");
        };
        return ShortestText(value, std::fabs(number), precision, textAt, readBack);
    });
}

double ParseDistance(std::string_view text, const DistanceUnit& documentUnit)
{
    return UnitParser(text, UnitParser::Kind::Distance, &documentUnit, 0).Parse();
}

double ParseAngle(std::string_view text, std::int32_t documentAngleUnit)
{
    return UnitParser(text, UnitParser::Kind::Angle, nullptr, documentAngleUnit).Parse();
}

} // namespace ct380::sim
