// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "kit/twips.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace ct380 {
namespace {
// Converts between twips and pixels at a given dpi or at the primary screen's, which the
// one-argument forms look up on each call.
constexpr double kFallbackDpi = 96.0;
}

int TwipsToPixels(double twips, double logicalDpi)
{
    // Rounds to the nearest pixel, so a round trip can drift: at 96 dpi 100 twips give 7 pixels,
    // which are 105 twips.
    return static_cast<int>(std::lround(twips * logicalDpi / TwipsPerInch));
}

double PixelsToTwips(int pixels, double logicalDpi)
{
    return pixels * TwipsPerInch / logicalDpi;
}

double ScreenLogicalDpi()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInch() : kFallbackDpi;
}

int TwipsToPixels(double twips)
{
    return TwipsToPixels(twips, ScreenLogicalDpi());
}

double PixelsToTwips(int pixels)
{
    return PixelsToTwips(pixels, ScreenLogicalDpi());
}

} // namespace ct380
