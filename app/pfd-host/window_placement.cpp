// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause
#include "pfd-host/window_placement.h"

#include <algorithm>

namespace ct380::pfd {

// Caps the size first, then clamps the position; an empty area leaves the rectangle as it was.
QRect FittedToScreen(const QRect& wanted, const QRect& available)
{
    if (available.isEmpty())
        return wanted;
    // With the size capped, neither clamp below gets an upper bound under its lower one, which
    // std::clamp requires.
    QRect fitted(wanted.topLeft(), wanted.size().boundedTo(available.size()));
    // QRect's right() is left + width - 1, hence the + 1: in an area from 0 to 1919, a width of
    // 800 allows a left of at most 1120.
    fitted.moveLeft(
        std::clamp(fitted.left(), available.left(), available.right() - fitted.width() + 1));
    fitted.moveTop(
        std::clamp(fitted.top(), available.top(), available.bottom() - fitted.height() + 1));
    return fitted;
}

} // namespace ct380::pfd
