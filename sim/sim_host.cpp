// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "sim/sim_host.h"

#include "sim/fault_injection.h"
#include "sim/host/sim_host_errors.h"
#include <CT380DUDeveviduze/commands/server_entry_points.h>
#include <CT380DUDeveviduze/runtime/error_reporting.h>

namespace ct380::sim {

// Builds a host out of simulated parts and offers shortcuts for filling its records. The database
// feeds the data server, which together with the drawing engine makes up the application the
// command framework runs against. Commands start through StartCommand or the engine's starter.
// Adding proxies or categories needs a diagram recorded for the active drawing, as
// LinkActiveDrawing and UnlinkedActiveDrawing do. The error reporter factory is set outside the
// object, so the destructor has to clear it.
SimHost::SimHost()
    : reporter_(std::make_shared<RecordingErrorReporter>()),
      database_(std::make_shared<SimDatabase>()),
      dbServer_(std::make_shared<SimDBServer>(database_)),
      engine_(std::make_shared<SimOstraApplication>()),
      host_(std::make_shared<SimHostApplication>(dbServer_, engine_)),
      commands_(std::make_unique<CommandFramework>(host_))
{
    // Captured weakly so that the factory does not keep the reporter alive beyond the host.
    std::weak_ptr<RecordingErrorReporter> reporter = reporter_;
    SetErrorReporterFactory([reporter] { return Ref<ErrorReporter>(reporter.lock()); });
    DllRegisterServer();
    // The starter captures this, so it must be taken from the engine before the host is gone.
    engine_->SetCommandStarter([this](const QString& text) { return commands_->Start(text); });
}

SimHost::~SimHost()
{
    // The framework goes first, while the engine and the reporter factory it may use are still in
    // place.
    commands_.reset();
    engine_->SetCommandStarter({});
    SetErrorReporterFactory({});
}

SimHostDialogs& SimHost::Dialogs()
{
    return dbServer_->Dialogs();
}

SimHostUIServices& SimHost::UIServices()
{
    return dbServer_->SimUIServices();
}

bool SimHost::StartCommand(const QString& progId, const QString& stepText)
{
    const std::shared_ptr<SimDrawing> drawing = engine_->ActiveDrawingPtr();
    // Without a text the step takes the last part of the ProgId: "Server.Tools.Align" gives
    // "Align". The step is a local object, so it spans the whole command and ends after Start has
    // returned. An active drawing is required, as it is dereferenced here.
    const CommandStep step(*drawing,
                           stepText.isEmpty() ? progId.section(QLatin1Char('.'), -1) : stepText);
    return commands_->Start(progId);
}

SimDiagram& SimHost::LinkActiveDrawing(DiagramDetails details)
{
    // Overrides whatever the caller put in the details.
    details.linked = true;
    return RecordActiveDrawing(std::move(details));
}

SimDiagram& SimHost::UnlinkedActiveDrawing(DiagramDetails details)
{
    details.linked = false;
    return RecordActiveDrawing(std::move(details));
}

SimDiagram& SimHost::ActiveDiagram()
{
    const Ref<Drawing> drawing = ActiveDrawing();
    // No active drawing and a drawing without a record end in the same NotFound error.
    const auto diagram = drawing ? database_->DiagramOf(*drawing) : nullptr;
    if (!diagram)
        RaiseHostError(host_error::NotFound,
                       QStringLiteral("The host keeps no record of the active drawing."));
    return *diagram;
}

std::shared_ptr<SimProxy> SimHost::AddProxy(const Ref<DrawingObject>& graphic, ProxyDetails details)
{
    return ActiveDiagram().AddProxy(graphic, std::move(details));
}

std::shared_ptr<SimProxy> SimHost::AddHoldCloud(const Ref<DrawingObject>& graphic,
                                                const QString& holdId, HoldRecord hold,
                                                ProxyDetails details)
{
    // Fetched first, so a missing diagram raises before a hold is stored. The kind and item id in
    // the caller's details are overwritten; the proxy and the hold record thus share holdId.
    SimDiagram& diagram = ActiveDiagram();
    details.kind = object_kind::HoldCloud;
    details.itemId = holdId;
    diagram.SetHold(holdId, std::move(hold));
    return diagram.AddProxy(graphic, std::move(details));
}

std::shared_ptr<SimProxy> SimHost::AddSheetConnector(const Ref<DrawingObject>& graphic,
                                                     const QString& connectorId,
                                                     SheetConnectorRecord link,
                                                     ProxyDetails details)
{
    // The same order as for a hold cloud: the diagram first, then the link under connectorId, then
    // the proxy carrying that id.
    SimDiagram& diagram = ActiveDiagram();
    details.kind = object_kind::SheetConnector;
    details.itemId = connectorId;
    diagram.SetSheetConnector(connectorId, std::move(link));
    return diagram.AddProxy(graphic, std::move(details));
}

std::shared_ptr<SimCategory> SimHost::AddCategory(const QString& name, bool visible)
{
    auto category = ActiveDiagram().AddCategory(name, visible);
    category->Show(visible);
    return category;
}

void SimHost::AddCase(std::int32_t id, const QString& name)
{
    database_->AddCase(id, name);
}

bool SimHost::IsShown(const DrawingObject& graphic) const
{
    return database_->IsShown(graphic);
}

Ref<Drawing> SimHost::ActiveDrawing() const
{
    // Lives until the method returns, so it covers the engine call.
    FaultInjectionPause pause;
    return engine_->ActiveDrawing();
}

SimDiagram& SimHost::RecordActiveDrawing(DiagramDetails details)
{
    return *database_->AddDiagram(std::move(details), ActiveDrawing());
}

} // namespace ct380::sim
