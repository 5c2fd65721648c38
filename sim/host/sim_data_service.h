// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <CT380DUDeveviduze/host/data_service_call.h>

#include <memory>

namespace ct380::sim {

class SimDatabase;

class SimDataService final : public DataService {
public:
    explicit SimDataService(std::shared_ptr<SimDatabase> database);

    Ref<DataServiceCall> NewDataServiceCall() override;

private:
    std::shared_ptr<SimDatabase> database_;
};

} // namespace ct380::sim
