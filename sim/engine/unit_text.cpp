#include "sim/engine/unit_text.h"

#include "sim/engine/geometry.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace ct380::sim {
namespace {

constexpr double InchesPerFoot = 12.0;
constexpr double DegreesPerHalfTurn = 180.0;
// Beyond this many units of the last decimal, feet and inches are split in floating point.
constexpr double LargestExactScaled = 9.0e18;

int ClampPrecision(int precision)
{
    return std::clamp(precision, 0, MaxUnitPrecision);
}

double PowerOfTen(int exponent)
{
    double p = 1.0;
    for (int i = 0; i < exponent; ++i)
        p *= 10.0;
    return p;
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

std::string FeetInchesText(double metres, const DistanceUnit& unit, int precision)
{
    const double inches = unit.FromMetres(std::fabs(metres));
    const double scale = PowerOfTen(precision);
    double feet = 0.0;
    double rest = 0.0;
    if (inches * scale < LargestExactScaled) {
        // Round once, in whole units of the last decimal, so the inches never show 12.
        const auto scaled = static_cast<std::int64_t>(std::llround(inches * scale));
        const auto perFoot = static_cast<std::int64_t>(InchesPerFoot * scale);
        feet = static_cast<double>(scaled / perFoot);
        rest = static_cast<double>(scaled % perFoot) / scale;
    } else {
        feet = std::floor(inches / InchesPerFoot);
        rest = inches - feet * InchesPerFoot;
    }
    const bool negative = metres < 0.0 && (feet != 0.0 || rest != 0.0);
    return (negative ? "-" : "") + FixedText(feet, 0) + "' " + FixedText(rest, precision) + "\"";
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
            Fail("the value is too large");
        return total;
    }

private:
    [[noreturn]] void Fail(const char* why) const { throw UnitTextError(why); }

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
        const double number = Number();
        SkipBlanks();
        const std::string_view spelling = UnitSpelling();
        if (kind_ == Kind::Angle)
            return AngleValue(number, spelling);
        const DistanceUnit* unit =
            spelling.empty() ? documentDistance_ : DistanceUnitBySpelling(spelling);
        if (!unit)
            Fail("unknown unit");
        double metres = unit->ToMetres(number);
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
        const double number = Number();
        SkipBlanks();
        const DistanceUnit* unit = DistanceUnitBySpelling(UnitSpelling());
        if (!unit || unit->code != distance_unit::Inch)
            Fail("feet must be followed by inches");
        return unit->ToMetres(number);
    }

    double AngleValue(double number, std::string_view spelling) const
    {
        const std::int32_t unit = spelling.empty() ? documentAngle_ : AngleUnitBySpelling(spelling);
        if (unit == angle_unit::Degree)
            return number * geometry::Pi / DegreesPerHalfTurn;
        if (unit == angle_unit::Radian)
            return number;
        Fail("unknown unit");
    }

    static bool StartsNumber(char c) { return (c >= '0' && c <= '9') || c == '.'; }

    double Number()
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
        double value = 0.0;
        const char* first = text_.data() + start;
        const char* last = text_.data() + pos_;
        const auto [end, ec] = std::from_chars(first, last, value, std::chars_format::fixed);
        if (ec != std::errc() || end != last)
            Fail("a number is expected");
        return value;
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
    switch (unit.style) {
    case UnitStyle::FeetInches:
        return FeetInchesText(metres, unit, precision);
    case UnitStyle::Mark:
        return FixedText(unit.FromMetres(metres), precision) + std::string(unit.spelling);
    case UnitStyle::Decimal:
        break;
    }
    return FixedText(unit.FromMetres(metres), precision) + " " + std::string(unit.spelling);
}

std::string FormatAngle(double radians, std::int32_t angleUnit, int precision)
{
    RequireFinite(radians);
    precision = ClampPrecision(precision);
    if (angleUnit == angle_unit::Radian)
        return FixedText(radians, precision) + " rad";
    return FixedText(radians * DegreesPerHalfTurn / geometry::Pi, precision) + "\xC2\xB0";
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
