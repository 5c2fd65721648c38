// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include <QRect>

namespace ct380::pfd {

// The window's rectangle made to fit the screen's available area: no larger than the area,
// and moved (not shrunk further) until all of it is inside. A window remembered on a larger
// or another screen opens whole on this one.
QRect FittedToScreen(const QRect& wanted, const QRect& available);

} // namespace ct380::pfd
