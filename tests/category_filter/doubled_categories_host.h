// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "sim/sim_host.h"
#include <CT380DUDeveviduze/host/host_application.h>

namespace ct380::testing {

// The sim host in everything but one thing: the active drawing's document proxy lists every
// category twice, as no diagram of the sim can. A command framework over it starts commands
// on the sim host's drawing and database.
class DoubledCategoriesHost final : public HostApplication {
public:
    explicit DoubledCategoriesHost(sim::SimHost& host);

    Ref<ICTPFD> DBServer() const override;
    Ref<ct380::OstraApplication> OstraApplication() const override;
    bool Interactive() const override;
    void SetInteractive(bool interactive) override;

private:
    sim::SimHost& host_;
    Ref<ICTPFD> server_;
};

} // namespace ct380::testing
