// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "kit/readable_palette.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace ct380 {
namespace {

double Channel(double value)
{
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& colour)
{
    return 0.2126 * Channel(colour.redF()) + 0.7152 * Channel(colour.greenF()) +
           0.0722 * Channel(colour.blueF());
}

QColor Mix(const QColor& from, const QColor& to, double share)
{
    const auto mix = [share](float a, float b) { return a + (b - a) * share; };
    return QColor::fromRgbF(mix(from.redF(), to.redF()), mix(from.greenF(), to.greenF()),
                            mix(from.blueF(), to.blueF()));
}

double LeastContrast(const QColor& text, const QPalette& palette)
{
    double least = 21.0;
    for (const QPalette::ColorRole ground : {QPalette::Base, QPalette::Window, QPalette::Button})
        least = std::min(least, ContrastRatio(text, palette.color(QPalette::Disabled, ground)));
    return least;
}

// The nearest colour on the way from the disabled text to the target that reads; the target
// when nothing before it does.
QColor ReadableOnTheWay(const QColor& disabled, const QColor& target, const QPalette& palette)
{
    constexpr int kSteps = 64;
    for (int step = 1; step <= kSteps; ++step) {
        const QColor candidate = Mix(disabled, target, double(step) / kSteps);
        if (LeastContrast(candidate, palette) >= kReadableContrast)
            return candidate;
    }
    return target;
}

} // namespace

double ContrastRatio(const QColor& first, const QColor& second)
{
    const double a = Luminance(first);
    const double b = Luminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QPalette ReadablePalette(QPalette palette)
{
    for (const QPalette::ColorRole role :
         {QPalette::Text, QPalette::WindowText, QPalette::ButtonText}) {
        const QColor disabled = palette.color(QPalette::Disabled, role);
        if (LeastContrast(disabled, palette) >= kReadableContrast)
            continue;
        // Towards the enabled text first; past it towards black or white, whichever the
        // backgrounds are further from, for a palette whose enabled text is pale as well.
        QColor target = palette.color(QPalette::Active, role);
        if (LeastContrast(target, palette) < kReadableContrast)
            target = Luminance(palette.color(QPalette::Disabled, QPalette::Window)) > 0.18
                         ? QColor(Qt::black)
                         : QColor(Qt::white);
        palette.setColor(QPalette::Disabled, role, ReadableOnTheWay(disabled, target, palette));
    }
    return palette;
}

} // namespace ct380
