// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "sim/host/sim_db_server.h"

#include "sim/fault_injection.h"
#include "sim/host/sim_case_selector.h"
#include "sim/host/sim_data_service.h"
#include "sim/host/sim_database.h"
#include "sim/host/sim_error_display.h"
#include "sim/host/sim_host_dialogs.h"
#include "sim/host/sim_host_ui_services.h"
#include "sim/host/sim_proxy_service.h"
#include "sim/host/sim_server_switch.h"
#include "sim/host/sim_symbol_information.h"

namespace ct380::sim {

// Members are initialised in the order of their declaration, so database_ is already filled when
// the services copy it; the parameter has been moved from by then.
SimDBServer::SimDBServer(std::shared_ptr<SimDatabase> database)
    : database_(std::move(database)), proxyService_(std::make_shared<SimProxyService>(database_)),
      dataService_(std::make_shared<SimDataService>(database_)),
      switch_(std::make_shared<SimServerSwitch>()), dialogs_(std::make_shared<SimHostDialogs>()),
      uiServices_(std::make_shared<SimHostUIServices>())
{}

SimDBServer::~SimDBServer() = default;

Ref<ProxyService> SimDBServer::ProxyService() const
{
    FaultInjector::Touch("ICTPFD.ProxyService");
    // Needs the ct380 qualifier, because inside the class the plain name means this method.
    return Ref<ct380::ProxyService>(proxyService_);
}

Ref<DataService> SimDBServer::DataService() const
{
    FaultInjector::Touch("ICTPFD.DataService");
    return Ref<ct380::DataService>(dataService_);
}

Ref<ServerSwitch> SimDBServer::ServerSwitch() const
{
    FaultInjector::Touch("ICTPFD.ServerSwitch");
    return Ref<ct380::ServerSwitch>(switch_);
}

Ref<HostUIServices> SimDBServer::UIServices() const
{
    FaultInjector::Touch("ICTPFD.UIServices");
    return Ref<HostUIServices>(uiServices_);
}

Ref<SymbolInformation> SimDBServer::NewSymbolInformation()
{
    FaultInjector::Touch("ICTPFD.NewSymbolInformation");
    return MakeRef<SimSymbolInformation>(database_);
}

Ref<CaseSelector> SimDBServer::NewCaseSelector()
{
    FaultInjector::Touch("ICTPFD.NewCaseSelector");
    // The selector shares dialogs_ with the error displays and with Dialogs().
    return MakeRef<SimCaseSelector>(database_, dialogs_);
}

Ref<ErrorDisplay> SimDBServer::NewErrorDisplay()
{
    FaultInjector::Touch("ICTPFD.NewErrorDisplay");
    return MakeRef<SimErrorDisplay>(dialogs_);
}

} // namespace ct380::sim
