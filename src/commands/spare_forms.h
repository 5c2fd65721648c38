// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include "commands/command_form.h"

#include <memory>

namespace ct380 {

// Makes a command class's form.
using FormFactory = std::unique_ptr<CommandForm> (*)();

// Forms that serve again, kept from one instance of their class to the next, one of each kind
// (named by the factory that made it). Making a form costs more than anything else a start of
// a command without a dialog does.

// The form kept for kind, taken out; null when none is kept.
std::unique_ptr<CommandForm> TakeSpareForm(FormFactory kind);
// Keeps an unloaded form that serves again for the next instance; one kept already stays.
void KeepSpareForm(FormFactory kind, std::unique_ptr<CommandForm> form);
// Deletes every form kept, as the library may be unloaded next.
void ReleaseSpareForms() noexcept;

} // namespace ct380
