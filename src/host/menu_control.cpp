// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include <CT380DUDeveviduze/host/menu_control.h>

#include <QIcon>

namespace ct380 {

// Out of line: the header only declares QIcon.
QIcon MenuTool::Picture(std::int32_t) const
{
    RaiseNotSupported();
}

} // namespace ct380
