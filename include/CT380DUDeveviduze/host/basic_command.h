// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <CT380DUDeveviduze/ct380_export.h>

#include <CT380DUDeveviduze/host/com_error.h>
#include <CT380DUDeveviduze/host/host_application.h>
#include <CT380DUDeveviduze/host/ref.h>

namespace ct380 {

/// What the command framework raises on a running command.
class CT380_EXPORT CommandEvents {
public:
    virtual ~CommandEvents() = default;
    /// The command stops being the active one (another command started); it may start again.
    virtual void Deactivate() = 0;
    /// The command ends; it lets go of the command object and of what it reached through it.
    virtual void Terminate() = 0;
};

/// The framework's command object that the host hands to Command_Initialize. The library's
/// command control attaches itself to it and reports through it when the command is finished.
class CT380_EXPORT BasicCommand {
public:
    virtual ~BasicCommand() = default;

    /// The host application the command runs in.
    virtual Ref<ct380::HostApplication> HostApplication() const { RaiseNotSupported(); }
    /// The control that receives Deactivate and Terminate; nullptr detaches it.
    virtual void Attach(CommandEvents* /*events*/) { RaiseNotSupported(); }
    /// The command has ended; the host may release it once the call in progress returns.
    virtual void SetFinished() { RaiseNotSupported(); }
};

} // namespace ct380
