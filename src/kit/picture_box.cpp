// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "kit/picture_box.h"

#include <CT380DUDeveviduze/host/com_error.h>

#include <QEvent>
#include <QFrame>

#include <functional>

namespace ct380 {
namespace {
// Wraps a QFrame as a panel with a switchable border and an optional dock along the bottom of its
// parent. While it is docked, an event filter on the parent calls Dock at each resize, so the box
// follows the parent's width and lower edge.
constexpr ControlTraits kTraits{
    .hasFont = true, .hasForeColor = true, .hasTabStop = true, .hasHelpContextId = true};

// Calls back whenever the watched widget changes size.
class ResizeWatcher final : public QObject {
public:
    explicit ResizeWatcher(std::function<void()> resized) : resized_(std::move(resized)) {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        // The filter runs before the container handles the event, but Qt has already set the new
        // size, so the callback reads current values.
        if (event->type() == QEvent::Resize)
            resized_();
        return false;
    }

private:
    std::function<void()> resized_;
};
} // namespace

PictureBox::PictureBox(const ControlSite& site) : Control(site, new QFrame(site.parent), kTraits)
{
    SetBorderStyle(borderStyle_);
}

PictureBox::~PictureBox() = default;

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
        RaiseError(error_number::InvalidPropertyValue);
    }
    // Stored only after the switch, so a refused value leaves the old style in place.
    borderStyle_ = borderStyle;
}

void PictureBox::SetAlign(std::int16_t align)
{
    if (align != picture_align::None && align != picture_align::Bottom)
        RaiseError(error_number::InvalidPropertyValue);
    align_ = align;
    QWidget* container = Widget().parentWidget();
    if (align_ == picture_align::None || !container) {
        dockWatcher_.reset();
        return;
    }
    // One watcher is enough: setting Bottom again only docks anew. Destroying it, as None does,
    // also takes the filter off the container.
    if (!dockWatcher_) {
        dockWatcher_ = std::make_unique<ResizeWatcher>([this] { Dock(); });
        container->installEventFilter(dockWatcher_.get());
    }
    Dock();
}

void PictureBox::Dock()
{
    const QWidget* container = Widget().parentWidget();
    const int height = Widget().height();
    // The box keeps its own height: 50 high in a container 400 by 300, it goes to x 0, y 250, 400
    // wide.
    Widget().setGeometry(0, container->height() - height, container->width(), height);
}

bool PictureBox::FilterWidgetEvent(QEvent& event)
{
    RaiseClickOnRelease(event);
    return false;
}

} // namespace ct380
