// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "sim/sim_host.h"
#include "testing/scripted_ui_services.h"

#include <QString>

#include <memory>

namespace ct380::bench {

// A sim host over an empty settings store of its own, its reports kept out of the log, with
// scripted UI services: what a benchmark needs to time a command's dialog. Everything it set
// is put back when it goes.
class DialogBench {
public:
    DialogBench();
    ~DialogBench();
    DialogBench(const DialogBench&) = delete;
    DialogBench& operator=(const DialogBench&) = delete;

    sim::SimHost& Host() { return *host_; }
    ScriptedUiServices& Ui() { return *ui_; }
    // Seconds from starting the command progId until its modal dialog has ended: once shown
    // and let draw, the dialog is closed with its button named close.
    double OpenDialog(const QString& progId, const QString& close);

private:
    std::unique_ptr<sim::SimHost> host_;
    std::shared_ptr<ScriptedUiServices> ui_;
};

} // namespace ct380::bench
