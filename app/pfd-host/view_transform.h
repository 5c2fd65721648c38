// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "sim/engine/geometry.h"
#include "sim/engine/sim_window.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>

namespace ct380::pfd {

// Maps the sheet's world coordinates (metres, y up) to the canvas's logical pixels (y down)
// for one view of the engine's drawing window: the view's centre sits in the canvas's middle.
class ViewTransform {
public:
    ViewTransform(const sim::ViewState& view, QSizeF canvas);

    // Inline: a paint of a large sheet maps a point per object.
    QPointF ToScreen(sim::geometry::Point2 world) const
    {
        return {middle_.x() + (world.x - centre_.x) * pixelsPerMetre_,
                middle_.y() - (world.y - centre_.y) * pixelsPerMetre_};
    }
    sim::geometry::Point2 ToWorld(QPointF screen) const;
    // The screen rectangle of a world box (y flipped, so top is the box's y2).
    QRectF ToScreen(const sim::geometry::Box& box) const;
    sim::geometry::Box ToWorld(const QRectF& screen) const;
    double ToPixels(double metres) const { return metres * pixelsPerMetre_; }
    double ToMetres(double pixels) const { return pixels / pixelsPerMetre_; }
    double PixelsPerMetre() const noexcept { return pixelsPerMetre_; }

private:
    sim::geometry::Point2 centre_;
    double pixelsPerMetre_;
    QPointF middle_;
};

} // namespace ct380::pfd
