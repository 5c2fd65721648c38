// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "commands/hv_command.h"

#include "runtime/report_errors.h"

namespace ct380 {

hvCommand::~hvCommand()
{
    Detach();
}

void hvCommand::SetHandlers(Handlers handlers)
{
    handlers_ = std::move(handlers);
}

void hvCommand::SetCommand(const Ref<BasicCommand>& command)
{
    if (!command)
        RaiseError(error_number::ObjectRequired);
    Detach();
    command->Attach(this);
    command_ = command;
    finished_ = false;
    terminated_ = false;
    Raise(handlers_.Initialize, "hvCommand1_Initialize");
}

Ref<HostApplication> hvCommand::HostApplication() const
{
    return command_->HostApplication();
}

void hvCommand::SetFinished(bool finished)
{
    if (!finished || finished_)
        return;
    finished_ = true;
    // Hold the command object: the framework may drop its own reference once told.
    const Ref<BasicCommand> command = command_;
    command->SetFinished();
    Terminate();
}

void hvCommand::Deactivate()
{
    Raise(handlers_.Deactivate, "hvCommand1_Deactivate");
}

void hvCommand::Terminate()
{
    if (terminated_)
        return;
    terminated_ = true;
    Raise(handlers_.Terminate, "hvCommand1_Terminate");
}

void hvCommand::Raise(const std::function<void()>& handler, const char* eventName) noexcept
{
    if (!handler)
        return;
    // Handlers report their own errors; this only keeps anything they let out from reaching
    // the framework.
    ReportErrorsPrefixed(QString::fromLatin1(eventName), handler);
}

void hvCommand::Detach() noexcept
{
    if (!command_)
        return;
    IgnoreErrors([&] { command_->Attach(nullptr); });
    command_.reset();
}

} // namespace ct380
