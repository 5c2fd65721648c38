// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "commands/command_class.h"
#include "runtime/report_errors.h"

namespace ct380 {

// Each command object holds one form, spare or new, and passes the host's command object to that
// form's control; errors are reported here, so after a failed creation Command_Initialize finds no
// form and raises.
CommandClass::CommandClass(const QString& modulePrefix, FormFactory createForm,
                           std::optional<bool> documentMode) noexcept
    : createForm_(createForm)
{
    IgnoreErrors([&] { Shared().ModulePrefix = modulePrefix; });
    ReportErrorsPrefixed(QStringLiteral("Class_Initialize"), [&] {
        form_ = TakeSpareForm(createForm);
        if (!form_)
            form_ = createForm();
        if (documentMode)
            Shared().DocumentMode = *documentMode;
    });
}

CommandClass::~CommandClass()
{
    ReportErrorsPrefixed(QStringLiteral("Class_Terminate"), [&] {
        if (!form_)
            return;
        // Unloading comes before keeping, because a form wires its handlers up again only when it
        // is not loaded.
        form_->UnloadForm();
        if (form_->ServesAgain())
            KeepSpareForm(createForm_, std::move(form_));
    });
    // Deletes a form that was not handed on, including one whose unloading raised an error.
    form_.reset();
}

void CommandClass::Command_Initialize(Ref<BasicCommand>& BasicCmd) noexcept
{
    ReportErrorsPrefixed(QStringLiteral("Command_Initialize"), [&] {
        if (!form_)
            RaiseError(error_number::ObjectVariableNotSet);
        form_->hvCommand1().SetCommand(BasicCmd);
    });
}

} // namespace ct380
