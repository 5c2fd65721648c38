// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <CT380DUDeveviduze/host/ictpfd.h>

#include <memory>

namespace ct380::sim {

// Declares the server object through which the host hands out its services, error displays and
// case selectors. Shared pointers hold the database and the parts, and the sim reaches the same
// objects directly through the plain accessors.
class SimDataService;
class SimDatabase;
class SimHostDialogs;
class SimHostUIServices;
class SimProxyService;
class SimServerSwitch;

// The host's data server over the sim's engineering database.
class SimDBServer final : public ICTPFD {
public:
    explicit SimDBServer(std::shared_ptr<SimDatabase> database);
    ~SimDBServer() override;

    // The return type is qualified because the method's own name hides the type inside the class.
    Ref<ct380::ProxyService> ProxyService() const override;
    Ref<ct380::DataService> DataService() const override;
    Ref<ct380::ServerSwitch> ServerSwitch() const override;
    Ref<HostUIServices> UIServices() const override;
    Ref<SymbolInformation> NewSymbolInformation() override;
    Ref<CaseSelector> NewCaseSelector() override;
    Ref<ErrorDisplay> NewErrorDisplay() override;

    // This and the next three accessors dereference their pointer unchecked, so it must be set;
    // the reference is good only while the object has an owner.
    SimDatabase& Database() { return *database_; }
    SimServerSwitch& Switch() { return *switch_; }
    SimHostDialogs& Dialogs() { return *dialogs_; }
    SimHostUIServices& SimUIServices() { return *uiServices_; }

private:
    std::shared_ptr<SimDatabase> database_;
    std::shared_ptr<SimProxyService> proxyService_;
    std::shared_ptr<SimDataService> dataService_;
    std::shared_ptr<SimServerSwitch> switch_;
    std::shared_ptr<SimHostDialogs> dialogs_;
    std::shared_ptr<SimHostUIServices> uiServices_;
};

} // namespace ct380::sim
