// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "sim/host/sim_data_service.h"

#include "sim/fault_injection.h"
#include "sim/host/sim_data_service_call.h"

namespace ct380::sim {

SimDataService::SimDataService(std::shared_ptr<SimDatabase> database)
    : database_(std::move(database))
{}

Ref<DataServiceCall> SimDataService::NewDataServiceCall()
{
    FaultInjector::Touch("DataService.NewDataServiceCall");
    return MakeRef<SimDataServiceCall>(database_);
}

} // namespace ct380::sim
