// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include "kit/control.h"

#include <cstdint>
#include <memory>

class QFrame;
class QObject;

namespace ct380 {

namespace picture_border {
inline constexpr std::int16_t None = 0;
inline constexpr std::int16_t FixedSingle = 1;
} // namespace picture_border

namespace picture_align {
inline constexpr std::int16_t None = 0;
inline constexpr std::int16_t Bottom = 2;
} // namespace picture_align

// A plain panel holding other controls; the forms use picture boxes as the pages they switch
// between.
class PictureBox final : public Control {
public:
    explicit PictureBox(const ControlSite& site);
    ~PictureBox() override;

    std::int16_t BorderStyle() const noexcept { return borderStyle_; }
    // 0 or 1; anything else is error 380.
    void SetBorderStyle(std::int16_t borderStyle);
    QWidget* ChildArea() const override { return &Widget(); }
    // Bottom keeps the box along the bottom of its container, as wide as it, whenever the
    // container is resized; None leaves it where it is. Anything else is error 380.
    std::int16_t Align() const noexcept { return align_; }
    void SetAlign(std::int16_t align);

protected:
    bool FilterWidgetEvent(QEvent& event) override;

private:
    QFrame& Panel() const;
    void Dock();

    std::int16_t borderStyle_ = picture_border::FixedSingle;
    std::int16_t align_ = picture_align::None;
    std::unique_ptr<QObject> dockWatcher_;
};

} // namespace ct380
