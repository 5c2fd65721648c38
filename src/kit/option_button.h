// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include "kit/control.h"

class QRadioButton;

namespace ct380 {

// An option button (QRadioButton). The option buttons of one container form a group: setting
// one True, by the user or by code, raises its Click and sets the others False. The arrow keys
// move through the group.
class OptionButton final : public Control {
public:
    explicit OptionButton(const ControlSite& site);

    QString Caption() const override;
    void SetCaption(const QString& caption) override;
    bool Value() const;
    void SetValue(bool value);

protected:
    bool HasCaption() const override { return true; }

private:
    QRadioButton& Button() const;
};

} // namespace ct380
