// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <CT380DUDeveviduze/host/host_application.h>

#include <memory>

namespace ct380::sim {

// Declares the host's root object, which ties a data server to an Ostra application. Both are
// fixed at construction; only the interactive flag can change later, and it starts out true.
class SimHostApplication final : public HostApplication {
public:
    SimHostApplication(std::shared_ptr<ICTPFD> dbServer,
                       std::shared_ptr<ct380::OstraApplication> ostra);

    Ref<ICTPFD> DBServer() const override;
    Ref<ct380::OstraApplication> OstraApplication() const override;
    bool Interactive() const override;
    void SetInteractive(bool interactive) override;

private:
    std::shared_ptr<ICTPFD> dbServer_;
    std::shared_ptr<ct380::OstraApplication> ostra_;
    bool interactive_ = true;
};

} // namespace ct380::sim
