// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include "kit/control.h"

class QPushButton;

namespace ct380 {

// A push button. The form's Default button is pressed by Enter, its Cancel button by Esc; at
// most one of each per form.
class CommandButton final : public Control {
public:
    explicit CommandButton(const ControlSite& site);

    QString Caption() const override;
    void SetCaption(const QString& caption) override;
    bool Default() const noexcept { return default_; }
    void SetDefault(bool isDefault);
    bool Cancel() const noexcept { return cancel_; }
    void SetCancel(bool isCancel);
    // Setting True presses the button, which raises Click.
    void SetValue(bool value);
    // Presses the button as the keyboard does: Click, unless the button is disabled.
    void Press();

protected:
    bool HasCaption() const override { return true; }

private:
    QPushButton& Button() const;

    bool default_ = false;
    bool cancel_ = false;
};

} // namespace ct380
