// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <QString>

#include <memory>
#include <vector>

namespace ct380::sim {
class SimDrawingObject;
class SimHost;
} // namespace ct380::sim

namespace ct380::pfd {

// One selection the tour starts the commands on.
struct TourSelection {
    QString name;
    std::vector<std::shared_ptr<sim::SimDrawingObject>> objects;
};

// Representative selections of the active sheet: nothing, one equipment item, a connector, a
// label, a sheet connector, a hold cloud, an annotation item and several objects at once. A
// kind the diagram does not have is left out; only objects the canvas shows are chosen.
std::vector<TourSelection> RepresentativeSelections(sim::SimHost& host);

} // namespace ct380::pfd
