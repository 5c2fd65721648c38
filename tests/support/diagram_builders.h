// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "sim/engine/segment_gaps.h"
#include "sim/engine/sim_connector.h"
#include "sim/engine/sim_symbol.h"
#include "sim/sim_host.h"

#include <QString>

#include <memory>
#include <vector>

namespace ct380::testing {

// A connector in front on the active sheet, drawn along the segments given (one straight
// run when none are).
std::shared_ptr<sim::SimConnector> AddConnector(sim::SimHost& host,
                                                std::vector<sim::Segment> segments = {});
// A connector that represents a connector item with this tag and id.
std::shared_ptr<sim::SimConnector> AddConnectorItem(sim::SimHost& host, const QString& tag,
                                                    const QString& id = {});
// A symbol in front on the active sheet.
std::shared_ptr<sim::SimSymbol> AddSymbol(sim::SimHost& host,
                                          const QString& name = QStringLiteral("Pump"));

} // namespace ct380::testing
