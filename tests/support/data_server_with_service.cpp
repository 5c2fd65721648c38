// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "support/data_server_with_service.h"

namespace ct380::testing {

// The type is written ct380::DataService because inside the class the plain name means the method.
DataServerWithService::DataServerWithService(Ref<ICTPFD> server, Ref<ct380::DataService> service)
    : server_(std::move(server)), service_(std::move(service))
{}

Ref<ProxyService> DataServerWithService::ProxyService() const
{
    return server_->ProxyService();
}

Ref<DataService> DataServerWithService::DataService() const
{
    return service_;
}

Ref<ServerSwitch> DataServerWithService::ServerSwitch() const
{
    return server_->ServerSwitch();
}

Ref<HostUIServices> DataServerWithService::UIServices() const
{
    return server_->UIServices();
}

Ref<SymbolInformation> DataServerWithService::NewSymbolInformation()
{
    return server_->NewSymbolInformation();
}

Ref<CaseSelector> DataServerWithService::NewCaseSelector()
{
    // The selector comes back as the wrapped server made it; service_ is not set on it here.
    return server_->NewCaseSelector();
}

Ref<ErrorDisplay> DataServerWithService::NewErrorDisplay()
{
    return server_->NewErrorDisplay();
}

} // namespace ct380::testing
