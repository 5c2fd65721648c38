// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "pfd-host/view_transform.h"

namespace ct380::pfd {
namespace {

// A view the engine has not scaled yet still maps points somewhere sensible.
constexpr double FallbackPixelsPerMetre = 1000.0;

} // namespace

// A scale that is zero, negative or NaN fails the comparison and takes the fallback, so ToWorld
// does not divide by zero.
ViewTransform::ViewTransform(const sim::ViewState& view, QSizeF canvas)
    : centre_(view.centre),
      pixelsPerMetre_(view.pixelsPerMetre > 0.0 ? view.pixelsPerMetre : FallbackPixelsPerMetre),
      middle_(canvas.width() / 2.0, canvas.height() / 2.0)
{}

// Inverts the point form of ToScreen. With a 1000 by 600 canvas, centre (0, 0) and 1000 pixels a
// metre, pixel (600, 200) gives (0.1, 0.1).
sim::geometry::Point2 ViewTransform::ToWorld(QPointF screen) const
{
    return {centre_.x + (screen.x() - middle_.x()) / pixelsPerMetre_,
            centre_.y - (screen.y() - middle_.y()) / pixelsPerMetre_};
}

QRectF ViewTransform::ToScreen(const sim::geometry::Box& box) const
{
    return QRectF(ToScreen(sim::geometry::Point2{box.x1, box.y2}),
                  ToScreen(sim::geometry::Point2{box.x2, box.y1}))
        .normalized();
}

sim::geometry::Box ViewTransform::ToWorld(const QRectF& screen) const
{
    // The y flip makes the screen's top the larger world y, so the corners are added as points,
    // not assigned as minimum and maximum.
    sim::geometry::Box box;
    box.Add(ToWorld(screen.topLeft()));
    box.Add(ToWorld(screen.bottomRight()));
    return box;
}

} // namespace ct380::pfd
