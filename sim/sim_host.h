// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "sim/command_framework.h"
#include "sim/engine/sim_ostra_application.h"
#include "sim/host/sim_category.h"
#include "sim/host/sim_database.h"
#include "sim/host/sim_db_server.h"
#include "sim/host/sim_diagram.h"
#include "sim/host/sim_host_application.h"
#include "sim/host/sim_host_dialogs.h"
#include "sim/host/sim_host_records.h"
#include "sim/host/sim_host_ui_services.h"
#include "sim/host/sim_proxy.h"
#include "sim/recording_error_reporter.h"

#include <memory>

namespace ct380::sim {

// The whole stand-in: host application, data server over its database, engine, command
// framework and the process's error reporter. Creating one registers the library's classes in
// the current user's settings store, as installing a real host does.
//
// The builders below set up the host's data for tests and the files loader. They are the sim's
// own methods: they count no calls and never fail by injection.
class SimHost {
public:
    SimHost();
    ~SimHost();
    SimHost(const SimHost&) = delete;
    SimHost& operator=(const SimHost&) = delete;

    SimHostApplication& Host() { return *host_; }
    const std::shared_ptr<SimHostApplication>& HostPtr() const noexcept { return host_; }
    SimOstraApplication& Engine() { return *engine_; }
    SimDBServer& DBServer() { return *dbServer_; }
    SimDatabase& Database() { return *database_; }
    SimHostDialogs& Dialogs();
    SimHostUIServices& UIServices();
    CommandFramework& Commands() { return *commands_; }
    RecordingErrorReporter& Reporter() { return *reporter_; }

    // Starts a command by its ProgID, as the user choosing it does. What it changes is one undo
    // step of the active drawing, described by `stepText` (a menu's "Undo Properties") or by the
    // ProgID's class name when that is empty.
    bool StartCommand(const QString& progId, const QString& stepText = {});

    // The host's record of the engine's active drawing, linked to the database or not. A
    // drawing given a record a second time gets a fresh one.
    SimDiagram& LinkActiveDrawing(DiagramDetails details = {});
    SimDiagram& UnlinkedActiveDrawing(DiagramDetails details = {});
    // The record of the active drawing; raises when the host has none.
    SimDiagram& ActiveDiagram();

    // Represented objects of the active diagram.
    std::shared_ptr<SimProxy> AddProxy(const Ref<DrawingObject>& graphic, ProxyDetails details);
    // A hold cloud (Kind 8) whose item id is the hold's id.
    std::shared_ptr<SimProxy> AddHoldCloud(const Ref<DrawingObject>& graphic, const QString& holdId,
                                           HoldRecord hold, ProxyDetails details = {});
    // A sheet connector (Kind 10) whose item id is the connector's id.
    std::shared_ptr<SimProxy> AddSheetConnector(const Ref<DrawingObject>& graphic,
                                                const QString& connectorId,
                                                SheetConnectorRecord link,
                                                ProxyDetails details = {});
    std::shared_ptr<SimCategory> AddCategory(const QString& name, bool visible = true);
    void AddCase(std::int32_t id, const QString& name);

    // Whether the drawing shows the object: false while its category is hidden.
    bool IsShown(const DrawingObject& graphic) const;

private:
    Ref<Drawing> ActiveDrawing() const;
    SimDiagram& RecordActiveDrawing(DiagramDetails details);

    std::shared_ptr<RecordingErrorReporter> reporter_;
    std::shared_ptr<SimDatabase> database_;
    std::shared_ptr<SimDBServer> dbServer_;
    std::shared_ptr<SimOstraApplication> engine_;
    std::shared_ptr<SimHostApplication> host_;
    std::unique_ptr<CommandFramework> commands_;
};

} // namespace ct380::sim
