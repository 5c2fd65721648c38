// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <CT380DUDeveviduze/host/error_display.h>

#include <memory>

namespace ct380::sim {

// Declares an error display that shares ownership of the dialogs object, so the dialogs live at
// least as long as any display that reports to them.
class SimHostDialogs;

class SimErrorDisplay final : public ErrorDisplay {
public:
    explicit SimErrorDisplay(std::shared_ptr<SimHostDialogs> dialogs);

    void ShowError(const QString& detail, const QString& message,
                   const std::optional<QString>& title, std::int32_t options) override;

private:
    std::shared_ptr<SimHostDialogs> dialogs_;
};

} // namespace ct380::sim
