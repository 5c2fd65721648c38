#include "commands/command_form_base.h"

#include "commands/error_reporting.h"
#include "commands/host_references.h"

namespace ct380 {

CommandFormBase::CommandFormBase()
{
    control_.SetHandlers({
        [this] { hvCommand1_Initialize(); },
        [this] { hvCommand1_Deactivate(); },
        [this] { hvCommand1_Terminate(); },
    });
}

hvCommand& CommandFormBase::hvCommand1()
{
    EnsureLoaded();
    return control_;
}

void CommandFormBase::Unload()
{
    control_.SetHandlers({});
    HideForm();
}

void CommandFormBase::EnsureLoaded()
{
    if (loaded_)
        return;
    loaded_ = true;
    Form_Load();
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
