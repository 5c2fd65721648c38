// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include <CT380DUDeveviduze/kit/ui_services.h>

#include "kit/qt_ui_services.h"

namespace ct380 {
namespace {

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
    Installed() = std::move(services);
}

} // namespace ct380
