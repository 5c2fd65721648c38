// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <QColor>
#include <QPalette>

namespace ct380 {

// The least contrast a text the user is meant to read has on its background (WCAG AA).
inline constexpr double kReadableContrast = 4.5;

// The contrast ratio of two colours by their relative luminance, from 1 to 21.
double ContrastRatio(const QColor& first, const QColor& second);

// The palette with each disabled text colour (Text, WindowText, ButtonText) moved towards its
// enabled colour just far enough to read at kReadableContrast on every disabled background a
// field may stand on (Base, Window, Button): a disabled field still shows values the user
// reads, such as a locked style's width. Colours that already read are kept.
QPalette ReadablePalette(QPalette palette);

} // namespace ct380
