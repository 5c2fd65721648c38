// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "sim/host/sim_engineering_item.h"

#include "sim/fault_injection.h"

namespace ct380::sim {

// Serves four fixed texts that describe an engineering item. They are moved in on construction and
// no method changes them. Each getter touches its own fault-injection point before it returns a
// copy, so an injected fault can strike one property alone.
SimEngineeringItem::SimEngineeringItem(QString id, QString tag, QString name, QString itemClass)
    : id_(std::move(id)), tag_(std::move(tag)), name_(std::move(name)), class_(std::move(itemClass))
{}

QString SimEngineeringItem::ItemId() const
{
    FaultInjector::Touch("EngineeringItem.ItemId");
    return id_;
}

QString SimEngineeringItem::ItemTag() const
{
    FaultInjector::Touch("EngineeringItem.ItemTag");
    return tag_;
}

QString SimEngineeringItem::ItemName() const
{
    FaultInjector::Touch("EngineeringItem.ItemName");
    return name_;
}

QString SimEngineeringItem::ItemClass() const
{
    FaultInjector::Touch("EngineeringItem.ItemClass");
    return class_;
}

} // namespace ct380::sim
