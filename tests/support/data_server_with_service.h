// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <CT380DUDeveviduze/host/ictpfd.h>

namespace ct380::testing {

// A data server that is another one in everything but its data service: a test's own
// service stands in for the host's, the proxies and the host's dialogs stay the host's.
class DataServerWithService final : public ICTPFD {
public:
    DataServerWithService(Ref<ICTPFD> server, Ref<ct380::DataService> service);

    Ref<ct380::ProxyService> ProxyService() const override;
    Ref<ct380::DataService> DataService() const override;
    Ref<ct380::ServerSwitch> ServerSwitch() const override;
    Ref<HostUIServices> UIServices() const override;
    Ref<SymbolInformation> NewSymbolInformation() override;
    Ref<CaseSelector> NewCaseSelector() override;
    Ref<ErrorDisplay> NewErrorDisplay() override;

private:
    Ref<ICTPFD> server_;
    Ref<ct380::DataService> service_;
};

} // namespace ct380::testing
