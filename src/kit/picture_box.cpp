#include "kit/picture_box.h"

#include "kit/kit_errors.h"

#include <QFrame>

namespace ct380 {
namespace {
constexpr ControlTraits kTraits{
    .hasFont = true, .hasForeColor = true, .hasTabStop = true, .hasHelpContextId = true};
} // namespace

PictureBox::PictureBox(const ControlSite& site) : Control(site, new QFrame(site.parent), kTraits)
{
    SetBorderStyle(borderStyle_);
}

QFrame& PictureBox::Panel() const
{
    return static_cast<QFrame&>(Widget());
}

void PictureBox::SetBorderStyle(std::int16_t borderStyle)
{
    switch (borderStyle) {
    case picture_border::None:
        Panel().setFrameStyle(QFrame::NoFrame);
        break;
    case picture_border::FixedSingle:
        Panel().setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        break;
    default:
        RaiseInvalidPropertyValue();
    }
    borderStyle_ = borderStyle;
}

bool PictureBox::FilterWidgetEvent(QEvent& event)
{
    RaiseClickOnRelease(event);
    return false;
}

} // namespace ct380
