#pragma once

#include "kit/control.h"

#include <cstdint>

class QFrame;

namespace ct380 {

namespace picture_border {
inline constexpr std::int16_t None = 0;
inline constexpr std::int16_t FixedSingle = 1;
} // namespace picture_border

// A plain panel holding other controls; the forms use picture boxes as the pages they switch
// between.
class PictureBox final : public Control {
public:
    explicit PictureBox(const ControlSite& site);

    std::int16_t BorderStyle() const noexcept { return borderStyle_; }
    // 0 or 1; anything else is error 380.
    void SetBorderStyle(std::int16_t borderStyle);
    QWidget* ChildArea() const override { return &Widget(); }

protected:
    bool FilterWidgetEvent(QEvent& event) override;

private:
    QFrame& Panel() const;

    std::int16_t borderStyle_ = picture_border::FixedSingle;
};

} // namespace ct380
