// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <CT380DUDeveviduze/host/host_application.h>

#include <memory>

namespace minimal {

// The host application as the library sees it: its data server, its engine, and whether it
// takes the user's input (dialog commands turn that off while they run).
class HostApp final : public ct380::HostApplication {
public:
    HostApp(std::shared_ptr<ct380::ICTPFD> dataServer,
            std::shared_ptr<ct380::OstraApplication> engine)
        : dataServer_(std::move(dataServer)), engine_(std::move(engine))
    {}

    ct380::Ref<ct380::ICTPFD> DBServer() const override;
    ct380::Ref<ct380::OstraApplication> OstraApplication() const override;
    bool Interactive() const override { return interactive_; }
    void SetInteractive(bool interactive) override { interactive_ = interactive; }

private:
    std::shared_ptr<ct380::ICTPFD> dataServer_;
    std::shared_ptr<ct380::OstraApplication> engine_;
    bool interactive_ = true;
};

} // namespace minimal
