// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include "kit/control.h"

class QGroupBox;

namespace ct380 {

// A captioned group box holding other controls.
class Frame final : public Control {
public:
    explicit Frame(const ControlSite& site);

    QString Caption() const override;
    void SetCaption(const QString& caption) override;
    QWidget* ChildArea() const override { return &Widget(); }

protected:
    bool FilterWidgetEvent(QEvent& event) override;
    bool HasCaption() const override { return true; }

private:
    QGroupBox& Box() const;
};

} // namespace ct380
