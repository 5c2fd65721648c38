// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "resources/cursor_resources.h"

#include "resources/picture_names.h"
#include "resources/picture_resource_p.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include <algorithm>
#include <array>
#include <cmath>

namespace ct380 {
namespace {

// Every platform takes a pointer of this size (device-independent pixels).
constexpr int kPointerSize = 32;

struct PointerArt {
    QStringView name;
    QPoint hotSpot; // in the art's own 32 by 32 units
};

constexpr std::array<PointerArt, 1> kPointers{{
    {picture::LinkPointer, QPoint(12, 1)}, // the tip of the pointing finger
}};

} // namespace

QCursor LoadCursorResource(const QString& name, qreal devicePixelRatio)
{
    const auto art = std::find_if(kPointers.begin(), kPointers.end(), [&](const PointerArt& p) {
        return name.compare(p.name, Qt::CaseInsensitive) == 0;
    });
    if (art == kPointers.end())
        RaiseNoSuchPicture(name);
    QSvgRenderer renderer(ReadPictureResource(QStringLiteral(":/cursors/"), name));
    if (!renderer.isValid())
        RaiseNoSuchPicture(name);
    // A ratio that is no ratio at all draws at the plain size rather than at none.
    const qreal ratio =
        std::isfinite(devicePixelRatio) && devicePixelRatio >= 1 ? devicePixelRatio : 1.0;
    const int side = static_cast<int>(std::ceil(kPointerSize * ratio));
    QPixmap drawn(side, side);
    drawn.fill(Qt::transparent);
    {
        QPainter painter(&drawn);
        renderer.render(&painter, QRectF(0, 0, side, side));
    }
    drawn.setDevicePixelRatio(ratio);
    return QCursor(drawn, art->hotSpot.x(), art->hotSpot.y());
}

} // namespace ct380
