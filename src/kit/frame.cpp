// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "kit/frame.h"

#include <QGroupBox>

namespace ct380 {

// Wraps a QGroupBox as a control that can hold others; caption calls reach the box through Box(),
// whose cast relies on the constructor here creating that type.
Frame::Frame(const ControlSite& site)
    : Control(
          site, new QGroupBox(site.parent),
          {.hasFont = true, .hasForeColor = true, .hasTabStop = false, .hasHelpContextId = true})
{}

QGroupBox& Frame::Box() const
{
    return static_cast<QGroupBox&>(Widget());
}

QString Frame::Caption() const
{
    return Box().title();
}

void Frame::SetCaption(const QString& caption)
{
    Box().setTitle(caption);
    // Comes after the title is set, so the refresh sees the new caption.
    RefreshAccessibleName();
}

bool Frame::FilterWidgetEvent(QEvent& event)
{
    RaiseClickOnRelease(event);
    return false;
}

} // namespace ct380
