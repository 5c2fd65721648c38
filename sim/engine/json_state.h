// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "sim/engine/geometry.h"
#include <CT380DUDeveviduze/host/com_error.h>

#include <QString>

#include <nlohmann/json.hpp>

#include <concepts>
#include <cstdint>
#include <exception>
#include <limits>
#include <optional>
#include <string>

// Small helpers for the objects' JSON state. The readers check every value they convert and
// raise EntryError at the value at fault, so an error can name the member a person has to fix.
namespace ct380::sim::json_state {

// No drawing needs a coordinate, length or angle this large, and products of a few such values
// stay finite, so the geometry never overflows.
inline constexpr double LargestMagnitude = 1e9;

// A value of a JSON text that is not what it should be: the value at fault, or the object that
// lacks a member. Only whoever holds the whole text can name the place (PointerTo), so the
// error carries the value itself.
class EntryError final : public std::exception {
public:
    EntryError(const nlohmann::json& at, QString what);

    const nlohmann::json& At() const noexcept { return *at_; }
    const QString& What() const noexcept { return what_; }
    const char* what() const noexcept override { return text_.c_str(); }

private:
    const nlohmann::json* at_;
    QString what_;
    std::string text_;
};

[[noreturn]] void Fail(const nlohmann::json& at, const QString& what);

// The JSON pointer of `target` within `root` ("/" for the root itself), when `target` is one
// of its values.
std::optional<QString> PointerTo(const nlohmann::json& root, const nlohmann::json& target);

// Runs a step that checks what it read from `at` (an engine call, a value check), turning the
// errors it raises into EntryError at `at`.
template <class Step> decltype(auto) Located(const nlohmann::json& at, Step&& step)
{
    try {
        return step();
    } catch (const EntryError&) {
        throw;
    } catch (const ComError& e) {
        Fail(at, e.Description());
    } catch (const nlohmann::json::exception& e) {
        Fail(at, QString::fromUtf8(e.what()));
    }
}

// A member that must be there.
const nlohmann::json& Member(const nlohmann::json& object, const char* key);
// A member that may be left out (or null).
const nlohmann::json* OptionalMember(const nlohmann::json& object, const char* key);
// An entry that must be there.
const nlohmann::json& Item(const nlohmann::json& array, std::size_t index);
// The value as an array or an object (to walk its entries).
const nlohmann::json& Array(const nlohmann::json& value);
const nlohmann::json& Object(const nlohmann::json& value);

[[noreturn]] void FailInteger(const nlohmann::json& value, std::intmax_t least,
                              std::uintmax_t most);

// A whole number that fits T; anything else (a fraction, a number out of T's range) is refused
// rather than cut to fit.
template <std::integral T> T Integer(const nlohmann::json& value)
{
    constexpr auto least = static_cast<std::intmax_t>(std::numeric_limits<T>::min());
    constexpr auto most = static_cast<std::uintmax_t>(std::numeric_limits<T>::max());
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > most)
            FailInteger(value, least, most);
        return static_cast<T>(number);
    }
    if (!value.is_number_integer())
        FailInteger(value, least, most);
    const auto number = value.get<std::int64_t>();
    if (number < least || (number > 0 && static_cast<std::uint64_t>(number) > most))
        FailInteger(value, least, most);
    return static_cast<T>(number);
}

template <std::integral T> T Integer(const nlohmann::json& object, const char* key)
{
    return Integer<T>(Member(object, key));
}

// The member's whole number as `check` takes it (an enumeration's range); what it refuses is
// raised at the member.
template <std::integral T, class Check>
T Integer(const nlohmann::json& object, const char* key, Check check)
{
    const nlohmann::json& value = Member(object, key);
    return Located(value, [&] { return static_cast<T>(check(Integer<T>(value))); });
}

// An object's id: a whole number above zero.
std::int64_t Id(const nlohmann::json& value);

// A finite number within LargestMagnitude.
double Number(const nlohmann::json& value);
double Number(const nlohmann::json& object, const char* key);
double NumberOr(const nlohmann::json& object, const char* key, double fallback);
// The member's number as a value check (value_checks.h) takes it.
using NumberCheck = double (*)(double, const char*);
double Number(const nlohmann::json& object, const char* key, NumberCheck check, const char* what);

bool Flag(const nlohmann::json& value);
bool Flag(const nlohmann::json& object, const char* key);
bool FlagOr(const nlohmann::json& object, const char* key, bool fallback);

inline nlohmann::json Point(geometry::Point2 p)
{
    // Built as the array it is: a diagram holds many points, and the library's initializer
    // lists first work out what they stand for.
    return nlohmann::json::array_t{nlohmann::json(p.x), nlohmann::json(p.y)};
}

// `[x, y]`, two numbers as Number takes them.
geometry::Point2 ReadPoint(const nlohmann::json& value);
geometry::Point2 ReadPoint(const nlohmann::json& object, const char* key);

inline std::string Text(const QString& text)
{
    return text.toStdString();
}

QString ReadText(const nlohmann::json& value);
QString ReadText(const nlohmann::json& object, const char* key);

} // namespace ct380::sim::json_state
