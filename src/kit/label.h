// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include "kit/control.h"

#include <cstdint>

class QLabel;

namespace ct380 {

namespace label_alignment {
inline constexpr std::int16_t LeftJustify = 0;
inline constexpr std::int16_t RightJustify = 1;
inline constexpr std::int16_t Center = 2;
} // namespace label_alignment

// A caption on the form (QLabel). The field created just after it is its buddy: the caption's
// access key focuses the field and the caption names it.
class Label final : public Control {
public:
    explicit Label(const ControlSite& site, const QString& caption = {});

    QString Caption() const override { return caption_; }
    void SetCaption(const QString& caption) override;
    std::int16_t Alignment() const noexcept { return alignment_; }
    void SetAlignment(std::int16_t alignment);
    bool WordWrap() const;
    void SetWordWrap(bool wordWrap);
    // The label takes the size of its caption.
    bool AutoSize() const noexcept { return autoSize_; }
    void SetAutoSize(bool autoSize);
    // The field this label names, null when it names none.
    Control* Field() const noexcept { return field_; }

protected:
    bool FilterWidgetEvent(QEvent& event) override;
    bool HasCaption() const override { return true; }

private:
    friend class Form;

    void LinkField(Control& field);
    void ShowCaption();
    QLabel& Box() const;

    QString caption_;
    Control* field_ = nullptr;
    std::int16_t alignment_ = label_alignment::LeftJustify;
    bool autoSize_ = false;
};

} // namespace ct380
