// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "kit/context_help.h"

#include "kit/event_boundary.h"
#include "kit/form.h"
#include "kit/ui_services.h"
#include <CT380DUDeveviduze/host/com_error.h>

namespace ct380 {

void ShowContextHelpFor(Form& form) noexcept
{
    RunGuarded(QStringLiteral("ContextHelp"), [&] {
        const QString helpFile = Ui().ApplicationHelpFile();
        if (helpFile.isEmpty())
            return;
        std::int32_t contextId = 0;
        if (const Control* control = form.ActiveControl()) {
            // The catch leaves contextId at 0, so a control without the property ends up like one
            // whose id is still 0.
            try {
                contextId = control->HelpContextID();
            } catch (const ComError&) {
                // A control without a help context id has the contents.
            }
        }
        if (contextId != 0)
            Ui().ShowContextHelp(helpFile, contextId);
        else
            Ui().ShowHelpContents(helpFile, &form);
    });
}

} // namespace ct380
