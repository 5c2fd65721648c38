// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "sim/files/json_entry.h"

namespace ct380::sim {

// A value that is not an object gives false instead of an error. A key that holds null still
// counts as present.
bool JsonEntry::Has(const char* key) const
{
    return value_->is_object() && value_->contains(key);
}

JsonEntry JsonEntry::Member(const char* key) const
{
    // The member becomes an entry of its own, so a later failure is raised for it and not for the
    // object around it.
    return JsonEntry(json_state::Member(*value_, key));
}

std::optional<JsonEntry> JsonEntry::OptionalMember(const char* key) const
{
    const nlohmann::json* member = json_state::OptionalMember(*value_, key);
    return member ? std::optional<JsonEntry>(JsonEntry(*member)) : std::nullopt;
}

std::vector<JsonEntry> JsonEntry::Items() const
{
    std::vector<JsonEntry> items;
    // Array is called before the loop, which on its own would also walk the values of an object.
    items.reserve(json_state::Array(*value_).size());
    for (const auto& item : *value_)
        items.emplace_back(item);
    return items;
}

std::vector<std::pair<QString, JsonEntry>> JsonEntry::Members() const
{
    std::vector<std::pair<QString, JsonEntry>> members;
    // Members come in the text order of their keys, so "10" precedes "7".
    for (const auto& [key, value] : json_state::Object(*value_).items())
        members.emplace_back(QString::fromStdString(key), JsonEntry(value));
    return members;
}

QString JsonEntry::Text() const
{
    return json_state::ReadText(*value_);
}

std::int32_t JsonEntry::Int32() const
{
    return json_state::Integer<std::int32_t>(*value_);
}

std::int64_t JsonEntry::Int64() const
{
    return json_state::Integer<std::int64_t>(*value_);
}

double JsonEntry::Number() const
{
    return json_state::Number(*value_);
}

bool JsonEntry::Flag() const
{
    return json_state::Flag(*value_);
}

QString JsonEntry::TextOr(const char* key, const QString& fallback) const
{
    const auto member = OptionalMember(key);
    // The fallback replaces only a member that was not found; one that is found must read as text.
    return member ? member->Text() : fallback;
}

std::int32_t JsonEntry::Int32Or(const char* key, std::int32_t fallback) const
{
    const auto member = OptionalMember(key);
    return member ? member->Int32() : fallback;
}

double JsonEntry::NumberOr(const char* key, double fallback) const
{
    return json_state::NumberOr(*value_, key, fallback);
}

bool JsonEntry::FlagOr(const char* key, bool fallback) const
{
    return json_state::FlagOr(*value_, key, fallback);
}

std::optional<QString> JsonEntry::OptionalText(const char* key) const
{
    const auto member = OptionalMember(key);
    // An empty text remains a value here, distinct from no member.
    return member ? std::optional<QString>(member->Text()) : std::nullopt;
}

// Callers rely on this not returning: GraphicById, for one, returns its pointer right after the
// check.
void JsonEntry::Fail(const QString& what) const
{
    json_state::Fail(*value_, what);
}

} // namespace ct380::sim
