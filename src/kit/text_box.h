// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include "kit/control.h"

#include <cstdint>

class QLineEdit;

namespace ct380 {

// A one-line edit field (QLineEdit). Change is raised whenever its text changes, by the user
// or by code.
class TextBox final : public Control {
public:
    explicit TextBox(const ControlSite& site, const QString& text = {});

    QString Text() const override;
    void SetText(const QString& text) override;
    std::int32_t SelStart() const;
    void SetSelStart(std::int32_t start);
    std::int32_t SelLength() const;
    void SetSelLength(std::int32_t length);
    QString SelText() const;
    void SetSelText(const QString& text);
    // A locked box can be read and selected but not edited.
    bool Locked() const;
    void SetLocked(bool locked);
    // 0 for no limit.
    std::int32_t MaxLength() const noexcept { return maxLength_; }
    void SetMaxLength(std::int32_t maxLength);

    Event<> Change{DeclareEvent("Change")};

protected:
    bool TakesNameFromLabel() const override { return true; }

private:
    QLineEdit& Edit() const;

    std::int32_t maxLength_ = 0;
};

} // namespace ct380
