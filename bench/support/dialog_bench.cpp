// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "support/dialog_bench.h"

#include "kit/command_button.h"
#include "kit/form.h"
#include "kit/ui_services.h"
#include <CT380DUDeveviduze/shared/in_memory_settings_store.h>
#include <CT380DUDeveviduze/shared/settings_store.h>

#include <QCoreApplication>

#include <chrono>

namespace ct380::bench {

// Times a command's dialog from start to close without a user. The constructor installs the
// settings store before it makes the host, and the destructor undoes the steps in reverse.
// OpenDialog queues a script that presses the closing button, then starts the command.
DialogBench::DialogBench()
{
    SetCurrentUserStore(std::make_shared<InMemorySettingsStore>());
    host_ = std::make_unique<sim::SimHost>();
    host_->Reporter().SetLogging(false);
    ui_ = std::make_shared<ScriptedUiServices>();
    SetUiServices(ui_);
}

DialogBench::~DialogBench()
{
    SetUiServices(nullptr);
    host_.reset();
    SetCurrentUserStore(nullptr);
}

double DialogBench::OpenDialog(const QString& progId, const QString& close)
{
    // Queued before the command starts, because StartCommand returns only once the dialog has
    // ended. A name that matches no command button presses nothing.
    ui_->QueueScript([close](Form& form) {
        QCoreApplication::processEvents();
        if (auto* button = dynamic_cast<CommandButton*>(form.Controls().Find(close)))
            button->Press();
    });
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    host_->StartCommand(progId);
    return std::chrono::duration<double>(Clock::now() - start).count();
}

} // namespace ct380::bench
