// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "sim/host/sim_error_display.h"

#include "sim/fault_injection.h"
#include "sim/host/sim_host_dialogs.h"

namespace ct380::sim {

// Forwards errors to the host's dialogs object, which records them and calls a presenter if one is
// set. The dialogs pointer is used unchecked, so it must not be null.
SimErrorDisplay::SimErrorDisplay(std::shared_ptr<SimHostDialogs> dialogs)
    : dialogs_(std::move(dialogs))
{}

void SimErrorDisplay::ShowError(const QString& detail, const QString& message,
                                const std::optional<QString>& title, std::int32_t options)
{
    FaultInjector::Touch("ErrorDisplay.ShowError");
    dialogs_->ShowError({detail, message, title, options});
}

} // namespace ct380::sim
