// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include "commands/command_form.h"
#include "commands/spare_forms.h"
#include "runtime/host_references.h"
#include <CT380DUDeveviduze/commands/command_component.h>
#include <CT380DUDeveviduze/runtime/error_reporting.h>

#include <memory>
#include <optional>

namespace ct380 {

// The thin shell of a command class: it sets the module prefix, owns its hidden form and
// hands the host's command object to the form's command control.
class CommandClass : public CommandComponent {
public:
    ~CommandClass() override;

    void Command_Initialize(Ref<BasicCommand>& BasicCmd) noexcept override;

protected:
    // documentMode is set only by the two properties classes.
    CommandClass(const QString& modulePrefix, FormFactory createForm,
                 std::optional<bool> documentMode = std::nullopt) noexcept;

private:
    FormFactory createForm_;
    std::unique_ptr<CommandForm> form_;
};

} // namespace ct380
