// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

namespace ct380 {

// Control positions and sizes are in twips: 1440 to the inch, so 15 to a pixel at 96 dpi.
inline constexpr double TwipsPerInch = 1440.0;

int TwipsToPixels(double twips, double logicalDpi);
double PixelsToTwips(int pixels, double logicalDpi);

// The logical dpi of the primary screen, 96 when there is none.
double ScreenLogicalDpi();

// At the screen's logical dpi.
int TwipsToPixels(double twips);
double PixelsToTwips(int pixels);

} // namespace ct380
