// Any text given to the distance and angle parsers either reads as a value or raises
// UnitTextError; a value read formats and reads back to the same text at every precision, as
// far as doubles keep the unit's last decimal (far beyond any sheet).
#include "sim/engine/distance_units.h"
#include "sim/engine/unit_text.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using namespace ct380::sim;

// Two leading bytes choose the unit and the precision; the rest is the text.
constexpr std::size_t HeaderSize = 2;
// Metres (or radians) up to which formatting must not drift.
constexpr double LargestChecked = 1e6;

template <class Parse, class Format>
void CheckNoDrift(std::string_view text, Parse parse, Format format)
{
    try {
        const double value = parse(text);
        if (!(std::fabs(value) <= LargestChecked))
            return;
        const std::string shown = format(value);
        if (format(parse(shown)) != shown)
            std::abort();
    } catch (const UnitTextError&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < HeaderSize)
        return 0;
    const auto units = DistanceUnitTable();
    const DistanceUnit& unit = units[data[0] % units.size()];
    const int precision = data[1] % (MaxUnitPrecision + 1);
    const std::int32_t angleUnit = (data[0] & 1) != 0 ? angle_unit::Degree : angle_unit::Radian;
    const std::string_view text(reinterpret_cast<const char*>(data + HeaderSize),
                                size - HeaderSize);
    CheckNoDrift(
        text, [&](std::string_view t) { return ParseDistance(t, unit); },
        [&](double metres) { return FormatDistance(metres, unit, precision); });
    CheckNoDrift(
        text, [&](std::string_view t) { return ParseAngle(t, angleUnit); },
        [&](double radians) { return FormatAngle(radians, angleUnit, precision); });
    return 0;
}
