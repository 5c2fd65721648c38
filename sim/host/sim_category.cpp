// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "sim/host/sim_category.h"

#include "sim/fault_injection.h"
#include "sim/host/sim_diagram.h"
#include "sim/host/sim_host_errors.h"

namespace ct380::sim {

SimCategory::SimCategory(std::weak_ptr<const SimDiagram> diagram, QString name, bool visible)
    : diagram_(std::move(diagram)), name_(std::move(name)), visible_(visible)
{}

QString SimCategory::CategoryName() const
{
    FaultInjector::Touch("Category.CategoryName");
    return name_;
}

std::int32_t SimCategory::ItemCount() const
{
    FaultInjector::Touch("Category.ItemCount");
    // The locked pointer keeps the diagram alive until the count is done; one already destroyed is
    // reported like a closed one.
    const auto diagram = diagram_.lock();
    if (!diagram || diagram->IsClosed())
        RaiseHostError(
            host_error::DiagramClosed,
            QStringLiteral("The diagram of category \"%1\" has been closed.").arg(name_));
    return diagram->ItemCountOf(name_);
}

bool SimCategory::Visible() const
{
    FaultInjector::Touch("Category.Visible");
    return visible_;
}

void SimCategory::SetVisible(bool visible)
{
    FaultInjector::Touch("Category.Visible");
    visible_ = visible;
}

} // namespace ct380::sim
