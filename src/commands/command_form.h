// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include "commands/hv_command.h"

namespace ct380 {

// What a command class needs of the form it owns.
class CommandForm {
public:
    virtual ~CommandForm() = default;

    // The form's command control; asking for it loads the form.
    virtual hvCommand& hvCommand1() = 0;
    // Closes the form; the class deletes it afterwards unless it serves again.
    virtual void UnloadForm() = 0;
    // Whether the unloaded form may serve the next instance of its class instead of a new one:
    // a form that is never shown and sets up everything it uses at each start.
    virtual bool ServesAgain() const noexcept { return false; }
};

} // namespace ct380
