// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "commands/command_form_base.h"

#include "runtime/host_references.h"
#include "runtime/report_errors.h"
#include "shared/char_set_utils.h"

namespace ct380 {

CommandFormBase::CommandFormBase(const QString& formName) : Form(formName)
{
    ConnectHandlers();
}

void CommandFormBase::ConnectHandlers()
{
    control_.SetHandlers({
        [this] { hvCommand1_Initialize(); },
        [this] { hvCommand1_Deactivate(); },
        [this] { hvCommand1_Terminate(); },
    });
}

hvCommand& CommandFormBase::hvCommand1()
{
    // An unloaded form that serves again is wired up again as it loads.
    if (!Loaded())
        ConnectHandlers();
    Load();
    return control_;
}

void CommandFormBase::UnloadForm()
{
    control_.SetHandlers({});
    Unload();
    // Handlers of the command that let the form go must not touch it for the next one.
    RenewAliveToken();
}

void CommandFormBase::Form_Load()
{
    SetControlsCharset(Controls());
}

void CommandFormBase::HideForm()
{
    Hide();
}

void CommandFormBase::CaptureHostReferences()
{
    auto& shared = Shared();
    shared.HostApplication = control_.HostApplication();
    shared.DBServer = shared.HostApplication->DBServer();
    shared.OstraApplication = shared.HostApplication->OstraApplication();
}

void CommandFormBase::EndCommand(EndSteps steps) noexcept
{
    IgnoreErrors([&] { HideForm(); });
    IgnoreErrors([&] {
        auto& shared = Shared();
        shared.OstraApplication.reset();
        shared.DBServer.reset();
        shared.HostApplication.reset();
    });
    IgnoreErrors([&] { ReleaseFormReferences(); });
    if (steps.restoreInteractive)
        IgnoreErrors([&] { control_.HostApplication()->SetInteractive(true); });
    IgnoreErrors([&] { control_.SetFinished(true); });
}

} // namespace ct380
