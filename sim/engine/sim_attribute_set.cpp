// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "sim/engine/sim_attribute_set.h"

#include "sim/engine/engine_errors.h"
#include "sim/engine/sim_drawing.h"
#include "sim/fault_injection.h"

namespace ct380::sim {

// Keeps the attributes of one named set in the order they were added, and finds them by 1-based
// index or by name without regard to case. Add is the counted way in and begins a write on the
// target; AddAttribute makes the same checks without either. Both hand the set's target to the new
// attribute, so a later SetValue on it begins its write in the same place.
SimAttributeSet::SimAttributeSet(QString name) : name_(std::move(name)) {}

std::int32_t SimAttributeSet::Count() const
{
    FaultInjector::Touch("AttributeSet.Count");
    return static_cast<std::int32_t>(attributes_.size());
}

Ref<Attribute> SimAttributeSet::Item(std::int32_t index) const
{
    FaultInjector::Touch("AttributeSet.Item");
    // Index 1 is element 0. With three attributes, 0 and 4 both raise; 0 would pass the size test
    // alone, so it needs the first one.
    if (index < 1 || static_cast<std::size_t>(index) > attributes_.size())
        RaiseError(error_number::SubscriptOutOfRange);
    return Ref<Attribute>(attributes_[static_cast<std::size_t>(index - 1)]);
}

QString SimAttributeSet::Name() const
{
    FaultInjector::Touch("AttributeSet.Name");
    return name_;
}

Ref<Attribute> SimAttributeSet::Add(const QString& name, std::int32_t type)
{
    FaultInjector::Touch("AttributeSet.Add");
    if (Find(name))
        RaiseKeyExists(name);
    // Built before the write begins, because the constructor raises for an unknown type code.
    auto attribute = std::make_shared<SimAttribute>(name, type);
    BeginWriteOn(target_);
    attribute->SetTarget(target_);
    attributes_.push_back(attribute);
    return Ref<Attribute>(attribute);
}

Ref<Attribute> SimAttributeSet::Item(const QString& name) const
{
    FaultInjector::Touch("AttributeSet.Item");
    auto attribute = Find(name);
    if (!attribute)
        RaiseNameNotFound(name);
    return Ref<Attribute>(attribute);
}

std::shared_ptr<SimAttribute> SimAttributeSet::AddAttribute(const QString& name, std::int32_t type)
{
    if (Find(name))
        RaiseKeyExists(name);
    auto attribute = std::make_shared<SimAttribute>(name, type);
    attribute->SetTarget(target_);
    attributes_.push_back(attribute);
    return attribute;
}

std::shared_ptr<SimAttribute> SimAttributeSet::Find(const QString& name) const
{
    for (const auto& attribute : attributes_) {
        // "Tag" and "TAG" count as one name, so adding the second raises.
        if (attribute->AttributeName().compare(name, Qt::CaseInsensitive) == 0)
            return attribute;
    }
    return nullptr;
}

void SimAttributeSet::SetTarget(WriteTarget target)
{
    target_ = std::move(target);
    // Each attribute holds its own copy of the target, so those already in the set must be given
    // the new one.
    for (const auto& attribute : attributes_)
        attribute->SetTarget(target_);
}

} // namespace ct380::sim
