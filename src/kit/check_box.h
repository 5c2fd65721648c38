// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include "kit/control.h"

#include <cstdint>

class QCheckBox;

namespace ct380 {

namespace check_value {
inline constexpr std::int16_t Unchecked = 0;
inline constexpr std::int16_t Checked = 1;
inline constexpr std::int16_t Grayed = 2;
} // namespace check_value

// A check box (QCheckBox). Click is raised whenever its value changes, by the user (a click,
// Space) or by code. The user toggles between checked and unchecked; only code sets Grayed.
class CheckBox final : public Control {
public:
    explicit CheckBox(const ControlSite& site);

    QString Caption() const override;
    void SetCaption(const QString& caption) override;
    std::int16_t Value() const;
    // 0, 1 or 2; anything else is error 380.
    void SetValue(std::int16_t value);

protected:
    bool HasCaption() const override { return true; }

private:
    QCheckBox& Box() const;
};

} // namespace ct380
