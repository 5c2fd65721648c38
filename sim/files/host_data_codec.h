// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "sim/files/json_text.h"
#include "sim/host/sim_host_records.h"

#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace ct380::sim {

class JsonEntry;
class SimDatabase;
class SimDiagram;
class SimDrawing;
class SimDrawingObject;

// One represented object as a file holds it: its graphic and, for a label, the graphic of the
// object it reports.
struct RepresentedObjectData {
    std::shared_ptr<SimDrawingObject> graphic;
    ProxyDetails details;
    std::shared_ptr<SimDrawingObject> labelled;
};

// The host's half of a diagram file, read and checked against the drawing before any of it
// reaches the database.
struct HostData {
    DiagramDetails details;
    // Names with their visibility, in the diagram's order.
    std::vector<std::pair<QString, bool>> categories;
    std::vector<RepresentedObjectData> objects;
    std::map<QString, HoldRecord> holds;
    std::map<QString, SheetConnectorRecord> sheetConnectors;
    QString filteredCategories;
    QStringList modifyRequests;
    std::vector<CaseRecord> cases;
};

// The diagram's record; nullptr (a drawing the host keeps no record of) writes a diagram that
// is not linked. Represented objects whose graphic is no longer on a sheet of the drawing are
// left out, as the drawing no longer has them. The represented objects are made while the text
// is written (json_text.h), so `entry`, the diagram and the drawing must outlive writing it.
void EncodeDiagram(const SimDiagram* diagram, const SimDrawing& drawing, nlohmann::json& entry,
                   StreamedArrays& streamed);
nlohmann::json EncodeCases(const std::vector<CaseRecord>& cases);

// Reads the "diagram" entry (and the "cases" entry when there is one); represented objects
// name their graphics by id in the drawing given. Raises json_state::EntryError.
HostData DecodeHostData(const JsonEntry& diagram, const std::optional<JsonEntry>& cases,
                        const SimDrawing& drawing);

// Fills a new, empty diagram record with what was read.
void ApplyHostData(SimDiagram& diagram, SimDatabase& database, const HostData& data);

} // namespace ct380::sim
