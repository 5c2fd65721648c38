// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <CT380DUDeveviduze/ct380_export.h>

#include <CT380DUDeveviduze/commands/server_object.h>
#include <CT380DUDeveviduze/host/basic_command.h>
#include <CT380DUDeveviduze/host/ref.h>

namespace ct380 {

/// The one method a command class offers its host. It never fails towards the host.
class CT380_EXPORT CommandComponent : public ServerObject {
public:
    /// Hands the command its command object, which it keeps for as long as it runs and through
    /// which it reaches the host. No exception leaves it: an error is reported.
    virtual void Command_Initialize(Ref<BasicCommand>& BasicCmd) noexcept = 0;
};

} // namespace ct380
