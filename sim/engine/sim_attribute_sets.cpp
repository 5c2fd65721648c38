// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "sim/engine/sim_attribute_sets.h"

#include "sim/engine/engine_errors.h"
#include "sim/engine/json_state.h"
#include "sim/engine/sim_drawing.h"
#include "sim/fault_injection.h"

#include <QDateTime>

#include <nlohmann/json.hpp>

#include <algorithm>

namespace ct380::sim {
namespace {

// Keeps the attribute sets of an object and turns them into JSON and back. The counted calls look
// sets up by index or name, or add and remove them after beginning a write on the target. Write
// and Read work on the stored values directly, without the injector and without beginning a write.
// ValueJson and JsonValue are the two halves of the value format: the first picks the JSON form
// from the attribute's type, the second from the JSON itself, and AssignValue then restores the
// attribute's type.
nlohmann::json ValueJson(const SimAttribute& attribute)
{
    const QVariant& value = attribute.StoredValue();
    switch (attribute.AttributeType()) {
    case attribute_type::Integer:
    case attribute_type::Long:
        return value.toLongLong();
    case attribute_type::Double:
        return value.toDouble();
    case attribute_type::Boolean:
        return value.toBool();
    case attribute_type::Date:
        // JSON has no date type, so a date is saved as ISO text with milliseconds; on reading it
        // arrives as text and is converted by AssignValue.
        return value.toDateTime().toString(Qt::ISODateWithMs).toStdString();
    default:
        return value.toString().toStdString();
    }
}

QVariant JsonValue(const nlohmann::json& value)
{
    if (value.is_boolean())
        return value.get<bool>();
    // Must come before the is_number test, which is also true for integers; as a double, a whole
    // number above 2^53 could lose digits.
    if (value.is_number_integer())
        return QVariant::fromValue(json_state::Integer<qlonglong>(value));
    if (value.is_number())
        return value.get<double>();
    if (value.is_string())
        return QString::fromStdString(value.get<std::string>());
    if (value.is_null())
        return {};
    RaiseInvalidValue(QStringLiteral("an attribute value must be a number, text or boolean"));
}

} // namespace

std::int32_t SimAttributeSets::Count() const
{
    FaultInjector::Touch("AttributeSets.Count");
    return static_cast<std::int32_t>(sets_.size());
}

Ref<AttributeSet> SimAttributeSets::Item(std::int32_t index) const
{
    FaultInjector::Touch("AttributeSets.Item");
    // Counts from 1, so the last valid index equals the number of sets.
    if (index < 1 || static_cast<std::size_t>(index) > sets_.size())
        RaiseError(error_number::SubscriptOutOfRange);
    return Ref<AttributeSet>(sets_[static_cast<std::size_t>(index - 1)]);
}

Ref<AttributeSet> SimAttributeSets::Add(const QString& name)
{
    FaultInjector::Touch("AttributeSets.Add");
    // AddSet makes the same check, but only after the write has begun; testing here lets a
    // duplicate raise first.
    if (Find(name))
        RaiseKeyExists(name);
    BeginWriteOn(target_);
    return Ref<AttributeSet>(AddSet(name));
}

Ref<AttributeSet> SimAttributeSets::Item(const QString& name) const
{
    FaultInjector::Touch("AttributeSets.Item");
    auto set = Find(name);
    if (!set)
        RaiseNameNotFound(name);
    return Ref<AttributeSet>(set);
}

void SimAttributeSets::Remove(const QString& name)
{
    FaultInjector::Touch("AttributeSets.Remove");
    const auto set = Find(name);
    if (!set)
        RaiseNameNotFound(name);
    BeginWriteOn(target_);
    // Compares pointers, so it erases the very set that Find returned and needs no second name
    // match.
    sets_.erase(std::find(sets_.begin(), sets_.end(), set));
}

std::shared_ptr<SimAttributeSet> SimAttributeSets::AddSet(const QString& name)
{
    if (Find(name))
        RaiseKeyExists(name);
    auto set = std::make_shared<SimAttributeSet>(name);
    // Attributes added to the set later take their target from it, so it is given one before it is
    // handed out.
    set->SetTarget(target_);
    sets_.push_back(set);
    return set;
}

std::shared_ptr<SimAttributeSet> SimAttributeSets::Find(const QString& name) const
{
    for (const auto& set : sets_) {
        if (set->SetName().compare(name, Qt::CaseInsensitive) == 0)
            return set;
    }
    return nullptr;
}

void SimAttributeSets::SetTarget(WriteTarget target)
{
    target_ = std::move(target);
    for (const auto& set : sets_)
        set->SetTarget(target_);
}

void SimAttributeSets::Write(nlohmann::json& sets) const
{
    // Starting from an array makes an object without sets save as [] and not as null.
    sets = nlohmann::json::array();
    for (const auto& set : sets_) {
        nlohmann::json attributes = nlohmann::json::array();
        for (const auto& attribute : set->Attributes()) {
            // Each inner pair begins with text, so the library builds an object with three members
            // and not an array of arrays.
            attributes.push_back({{"name", attribute->AttributeName().toStdString()},
                                  {"type", attribute->AttributeType()},
                                  {"value", ValueJson(*attribute)}});
        }
        sets.push_back({{"name", set->SetName().toStdString()}, {"attributes", attributes}});
    }
}

void SimAttributeSets::Read(const nlohmann::json& sets)
{
    // Filled aside and swapped in at the end, so an entry that raises leaves the present sets as
    // they were.
    std::vector<std::shared_ptr<SimAttributeSet>> read;
    for (const auto& entry : json_state::Array(sets)) {
        auto set = std::make_shared<SimAttributeSet>(json_state::ReadText(entry, "name"));
        for (const auto& a : json_state::Array(json_state::Member(entry, "attributes"))) {
            const auto& type = json_state::Member(a, "type");
            // AddAttribute raises for an unknown type code and for a name already in this set, in
            // any case of letters. The type is set here first, because the value below is
            // converted to it.
            auto attribute = json_state::Located(type, [&] {
                return set->AddAttribute(json_state::ReadText(a, "name"),
                                         json_state::Integer<std::int32_t>(type));
            });
            // Without a value the attribute keeps the default its constructor gave it, such as 0
            // for a Long.
            if (const auto* value = json_state::OptionalMember(a, "value"))
                json_state::Located(*value, [&] { attribute->AssignValue(JsonValue(*value)); });
        }
        read.push_back(std::move(set));
    }
    sets_ = std::move(read);
    // The sets just read were built without a target, so the current one is passed down to them
    // and their attributes.
    SetTarget(target_);
}

} // namespace ct380::sim
