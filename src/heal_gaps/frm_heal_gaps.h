// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include "commands/command_form_base.h"

namespace ct380 {

// The heal-gaps form is never shown; it only carries the command control.
class frmHealGaps final : public CommandFormBase {
public:
    frmHealGaps();

protected:
    void hvCommand1_Initialize() override;
};

} // namespace ct380
