// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "kit/ui_services.h"

#include <CT380DUDeveviduze/kit/message_box.h>

#include "kit/qt_ui_services.h"

namespace ct380 {
namespace {

// Keeps the process's one UI services object in a function-local static, which Ui fills on demand
// and MsgBox reaches through Ui.
std::shared_ptr<UiServices>& Installed()
{
    static std::shared_ptr<UiServices> services;
    return services;
}

} // namespace

UiServices& Ui()
{
    auto& services = Installed();
    if (!services)
        services = std::make_shared<QtUiServices>();
    return *services;
}

void SetUiServices(std::shared_ptr<UiServices> services)
{
    // Drops this holder's share of the old object, so a reference obtained from Ui must not be
    // used past this call.
    Installed() = std::move(services);
}

int MsgBox(const QString& prompt, std::int32_t style, const QString& title)
{
    return Ui().MsgBox(prompt, style, title);
}

} // namespace ct380
