// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include "commands/command_form.h"
#include "commands/hv_command.h"
#include "kit/form.h"

namespace ct380 {

// What the five command forms share: the command control wired to the form's handlers,
// capturing the shared host references, and ending the command.
class CommandFormBase : public Form, public CommandForm {
public:
    hvCommand& hvCommand1() override;
    void UnloadForm() override;

protected:
    explicit CommandFormBase(const QString& formName);

    // Every command form applies the locale's control charset when it loads.
    void Form_Load() override;
    virtual void hvCommand1_Initialize() = 0;
    virtual void hvCommand1_Deactivate() {}
    virtual void hvCommand1_Terminate() {}

    // HostApplication from the control, then DBServer and OstraApplication from it.
    void CaptureHostReferences();

    struct EndSteps {
        bool restoreInteractive = false;
    };
    // Hide, release, give the host back its interactivity (dialogs only), finish. Each step
    // ignores errors and does not depend on the others, so ending twice is harmless.
    void EndCommand(EndSteps steps) noexcept;

    // The form's own references, dropped when the command ends.
    virtual void ReleaseFormReferences() noexcept {}
    virtual void HideForm();

private:
    void ConnectHandlers();

    hvCommand control_;
};

} // namespace ct380
