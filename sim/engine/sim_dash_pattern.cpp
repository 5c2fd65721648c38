// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "sim/engine/sim_dash_pattern.h"

#include "sim/fault_injection.h"

namespace ct380::sim {

// Stores the pattern exactly as given; Name reports each call to the fault injector before
// answering, while the plain accessors in the header do not.
SimDashPattern::SimDashPattern(QString name, std::vector<double> dashes, double endGap)
    : name_(std::move(name)), dashes_(std::move(dashes)), endGap_(endGap)
{}

QString SimDashPattern::Name() const
{
    FaultInjector::Touch("DashPattern.Name");
    return name_;
}

} // namespace ct380::sim
