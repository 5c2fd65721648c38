#include "sim/files/json_entry.h"

#include "host/com_error.h"

#include <cmath>
#include <limits>

namespace ct380::sim {
namespace {

// A key as a JSON pointer writes it.
QString PointerToken(const std::string& key)
{
    QString token = QString::fromStdString(key);
    token.replace(QLatin1Char('~'), QStringLiteral("~0"));
    token.replace(QLatin1Char('/'), QStringLiteral("~1"));
    return token;
}

const char* TypeName(const nlohmann::json& value)
{
    return value.type_name();
}

} // namespace

MalformedEntry::MalformedEntry(QString path, QString what)
    : path_(std::move(path)), what_(std::move(what)),
      text_(QStringLiteral("%1: %2").arg(path_, what_).toStdString())
{}

JsonEntry::JsonEntry(const nlohmann::json& value, QString path)
    : value_(&value), path_(std::move(path))
{}

QString JsonEntry::Path() const
{
    return path_.isEmpty() ? QStringLiteral("/") : path_;
}

bool JsonEntry::Has(const char* key) const
{
    return value_->is_object() && value_->contains(key);
}

JsonEntry JsonEntry::Member(const char* key) const
{
    Require(value_->is_object(), "an object");
    const auto it = value_->find(key);
    if (it == value_->end())
        Fail(QStringLiteral("the member \"%1\" is missing").arg(QLatin1String(key)));
    return Child(*it, key);
}

std::optional<JsonEntry> JsonEntry::OptionalMember(const char* key) const
{
    Require(value_->is_object(), "an object");
    const auto it = value_->find(key);
    if (it == value_->end() || it->is_null())
        return std::nullopt;
    return Child(*it, key);
}

std::vector<JsonEntry> JsonEntry::Items() const
{
    Require(value_->is_array(), "an array");
    std::vector<JsonEntry> items;
    items.reserve(value_->size());
    for (std::size_t i = 0; i < value_->size(); ++i)
        items.push_back(Child((*value_)[i], std::to_string(i)));
    return items;
}

std::vector<std::pair<QString, JsonEntry>> JsonEntry::Members() const
{
    Require(value_->is_object(), "an object");
    std::vector<std::pair<QString, JsonEntry>> members;
    for (const auto& [key, value] : value_->items())
        members.emplace_back(QString::fromStdString(key), Child(value, key));
    return members;
}

QString JsonEntry::Text() const
{
    Require(value_->is_string(), "a text");
    return QString::fromStdString(value_->get<std::string>());
}

std::int32_t JsonEntry::Int32() const
{
    const std::int64_t value = Int64();
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max())
        Fail(QStringLiteral("%1 does not fit in 32 bits").arg(value));
    return static_cast<std::int32_t>(value);
}

std::int64_t JsonEntry::Int64() const
{
    Require(value_->is_number_integer(), "a whole number");
    if (value_->is_number_unsigned() &&
        value_->get<std::uint64_t>() >
            static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
        Fail(QStringLiteral("the number is too large"));
    return value_->get<std::int64_t>();
}

double JsonEntry::Number() const
{
    Require(value_->is_number(), "a number");
    const double value = value_->get<double>();
    if (!std::isfinite(value))
        Fail(QStringLiteral("the number is not finite"));
    return value;
}

bool JsonEntry::Flag() const
{
    Require(value_->is_boolean(), "true or false");
    return value_->get<bool>();
}

QString JsonEntry::TextOr(const char* key, const QString& fallback) const
{
    const auto member = OptionalMember(key);
    return member ? member->Text() : fallback;
}

std::int32_t JsonEntry::Int32Or(const char* key, std::int32_t fallback) const
{
    const auto member = OptionalMember(key);
    return member ? member->Int32() : fallback;
}

double JsonEntry::NumberOr(const char* key, double fallback) const
{
    const auto member = OptionalMember(key);
    return member ? member->Number() : fallback;
}

bool JsonEntry::FlagOr(const char* key, bool fallback) const
{
    const auto member = OptionalMember(key);
    return member ? member->Flag() : fallback;
}

std::optional<QString> JsonEntry::OptionalText(const char* key) const
{
    const auto member = OptionalMember(key);
    return member ? std::optional<QString>(member->Text()) : std::nullopt;
}

void JsonEntry::Fail(const QString& what) const
{
    throw MalformedEntry(Path(), what);
}

void JsonEntry::Guard(const std::function<void()>& step) const
{
    try {
        step();
    } catch (const MalformedEntry&) {
        throw;
    } catch (const ComError& e) {
        Fail(e.Description());
    } catch (const nlohmann::json::exception& e) {
        Fail(QString::fromUtf8(e.what()));
    }
}

JsonEntry JsonEntry::Child(const nlohmann::json& value, const std::string& key) const
{
    return JsonEntry(value, path_ + QLatin1Char('/') + PointerToken(key));
}

void JsonEntry::Require(bool ok, const char* expected) const
{
    if (!ok)
        Fail(QStringLiteral("expected %1, found %2")
                 .arg(QLatin1String(expected), QLatin1String(TypeName(*value_))));
}

} // namespace ct380::sim
