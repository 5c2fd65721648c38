// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "sim/engine/json_state.h"

#include <cmath>
#include <vector>

namespace ct380::sim::json_state {
namespace {

// A key as a JSON pointer writes it.
QString PointerToken(const std::string& key)
{
    QString token = QString::fromStdString(key);
    // The tilde has to go first, or the one in a fresh "~1" would be escaped again. "a/b~c"
    // becomes "a~1b~0c"; the other order would give "a~01b~0c".
    token.replace(QLatin1Char('~'), QStringLiteral("~0"));
    token.replace(QLatin1Char('/'), QStringLiteral("~1"));
    return token;
}

// Depth first, collecting the keys on the way down; only an error pays for the walk.
bool Find(const nlohmann::json& value, const nlohmann::json& target, std::vector<QString>& path)
{
    // Compares addresses, not contents, so equal values elsewhere in the text are not mistaken for
    // the target. A copy of the target is therefore not found.
    if (&value == &target)
        return true;
    if (value.is_object()) {
        for (const auto& [key, member] : value.items()) {
            path.push_back(PointerToken(key));
            if (Find(member, target, path))
                return true;
            // Takes back the key of a branch without the target. On success nothing is popped,
            // which leaves the keys from the root to the target in path.
            path.pop_back();
        }
    } else if (value.is_array()) {
        for (std::size_t i = 0; i < value.size(); ++i) {
            path.push_back(QString::number(i));
            if (Find(value[i], target, path))
                return true;
            path.pop_back();
        }
    }
    return false;
}

// A number or flag as written; a text or structure only by its type, which stays short.
QString Shown(const nlohmann::json& value)
{
    if (value.is_structured() || value.is_string())
        return QString::fromLatin1(value.type_name());
    return QString::fromStdString(value.dump());
}

} // namespace

// Stores only the address of the value, so the JSON tree has to outlive the error. text_ is built
// from the member what_, which is declared before it and so is already filled.
EntryError::EntryError(const nlohmann::json& at, QString what)
    : at_(&at), what_(std::move(what)), text_(what_.toStdString())
{}

void Fail(const nlohmann::json& at, const QString& what)
{
    throw EntryError(at, what);
}

std::optional<QString> PointerTo(const nlohmann::json& root, const nlohmann::json& target)
{
    std::vector<QString> path;
    if (!Find(root, target, path))
        return std::nullopt;
    if (path.empty())
        return QStringLiteral("/");
    QString pointer;
    for (const QString& token : path)
        pointer += QLatin1Char('/') + token;
    return pointer;
}

const nlohmann::json& Member(const nlohmann::json& object, const char* key)
{
    // Object returns the same reference it was given, so the iterator can be compared with
    // object.end() below.
    const auto it = Object(object).find(key);
    if (it == object.end())
        Fail(object, QStringLiteral("the member \"%1\" is missing").arg(QLatin1String(key)));
    return *it;
}

const nlohmann::json* OptionalMember(const nlohmann::json& object, const char* key)
{
    const auto it = Object(object).find(key);
    // An explicit null counts as left out, so the caller's fallback applies. Member makes no such
    // exception: it hands a null on, and the typed readers refuse it.
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

const nlohmann::json& Item(const nlohmann::json& array, std::size_t index)
{
    // The size is checked first because indexing a const JSON array does no range check. Index 2
    // in an array of two reports "expected at least 3 entries".
    if (Array(array).size() <= index)
        Fail(array, QStringLiteral("expected at least %1 entries").arg(index + 1));
    return array[index];
}

const nlohmann::json& Array(const nlohmann::json& value)
{
    if (!value.is_array())
        Fail(value, QStringLiteral("expected an array, found %1").arg(Shown(value)));
    return value;
}

const nlohmann::json& Object(const nlohmann::json& value)
{
    if (!value.is_object())
        Fail(value, QStringLiteral("expected an object, found %1").arg(Shown(value)));
    return value;
}

void FailInteger(const nlohmann::json& value, std::intmax_t least, std::uintmax_t most)
{
    // Integer calls this both for a wrong type and for a number out of range, and this test picks
    // the message: 1.5 is no whole number, while 300 read as an 8-bit signed integer "is outside
    // -128 to 127".
    if (!value.is_number_integer())
        Fail(value, QStringLiteral("expected a whole number, found %1").arg(Shown(value)));
    Fail(value, QStringLiteral("%1 is outside %2 to %3").arg(Shown(value)).arg(least).arg(most));
}

std::int64_t Id(const nlohmann::json& value)
{
    const auto id = Integer<std::int64_t>(value);
    // Zero is refused along with negatives; the factories of the object codec take id 0 as a
    // request for a new id.
    if (id <= 0)
        Fail(value, QStringLiteral("an id is a whole number above zero, not %1").arg(id));
    return id;
}

double Number(const nlohmann::json& value)
{
    if (!value.is_number())
        Fail(value, QStringLiteral("expected a number, found %1").arg(Shown(value)));
    const double number = value.get<double>();
    // NaN compares false with everything, so the magnitude test alone would let it through. A
    // value of exactly LargestMagnitude is accepted.
    if (!std::isfinite(number) || std::fabs(number) > LargestMagnitude)
        Fail(value, QStringLiteral("%1 is larger than any drawing holds (at most %2)")
                        .arg(Shown(value))
                        .arg(LargestMagnitude));
    return number;
}

double Number(const nlohmann::json& object, const char* key)
{
    return Number(Member(object, key));
}

double NumberOr(const nlohmann::json& object, const char* key, double fallback)
{
    const nlohmann::json* value = OptionalMember(object, key);
    // The fallback is returned as it is, without the checks Number makes.
    return value ? Number(*value) : fallback;
}

double Number(const nlohmann::json& object, const char* key, NumberCheck check, const char* what)
{
    const nlohmann::json& value = Member(object, key);
    // Located turns a ComError from the check into an EntryError at this member; an EntryError
    // from Number passes through unchanged.
    return Located(value, [&] { return check(Number(value), what); });
}

bool Flag(const nlohmann::json& value)
{
    // Numbers do not count as flags: 0 and 1 are refused like any other type.
    if (!value.is_boolean())
        Fail(value, QStringLiteral("expected true or false, found %1").arg(Shown(value)));
    return value.get<bool>();
}

bool Flag(const nlohmann::json& object, const char* key)
{
    return Flag(Member(object, key));
}

bool FlagOr(const nlohmann::json& object, const char* key, bool fallback)
{
    const nlohmann::json* value = OptionalMember(object, key);
    return value ? Flag(*value) : fallback;
}

geometry::Point2 ReadPoint(const nlohmann::json& value)
{
    // With the size settled, both entries can be indexed below. A bad coordinate is then raised at
    // its own entry, not at the point.
    if (Array(value).size() != 2)
        Fail(value, QStringLiteral("a point is [x, y]"));
    return {Number(value[0]), Number(value[1])};
}

geometry::Point2 ReadPoint(const nlohmann::json& object, const char* key)
{
    return ReadPoint(Member(object, key));
}

QString ReadText(const nlohmann::json& value)
{
    if (!value.is_string())
        Fail(value, QStringLiteral("expected a text, found %1").arg(Shown(value)));
    return QString::fromStdString(value.get_ref<const std::string&>());
}

QString ReadText(const nlohmann::json& object, const char* key)
{
    return ReadText(Member(object, key));
}

} // namespace ct380::sim::json_state
