// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "kit/menu_control.h"

#include <QWidget>

namespace ct380 {

ActiveBar::ActiveBar(const ControlSite& site)
    : Control(
          site, new QWidget(site.parent),
          {.hasFont = false, .hasForeColor = false, .hasTabStop = false, .hasHelpContextId = false})
{
    // The form shows every control's widget: this one takes no room and no mouse.
    Widget().setFocusPolicy(Qt::NoFocus);
    Widget().setAttribute(Qt::WA_TransparentForMouseEvents);
    Widget().resize(0, 0);
}

} // namespace ct380
