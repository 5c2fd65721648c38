// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "pfd-host/scene_facts.h"
#include "pfd-host/view_transform.h"

#include <QPointF>
#include <QRectF>

#include <memory>
#include <vector>

namespace ct380::sim {
class SimDrawing;
class SimDrawingObject;
class SimHost;
} // namespace ct380::sim

namespace ct380::pfd {

class SheetIndex;

// Finds the objects of the active sheet that the user points at. Only what the canvas shows
// can be picked: no hidden or invisible objects, no watermark, no frame that lets clicks pass.
// The canvas's index of the sheet gives the few objects near the point or in the rectangle.
class HitTester {
public:
    HitTester(sim::SimHost& host, const ViewTransform& view, SheetIndex& index);

    // The front-most object drawn within a few pixels of the point; nullptr when none is.
    std::shared_ptr<sim::SimDrawingObject> ObjectAt(QPointF screen) const;
    // Every pickable object whose drawn box lies wholly inside the rectangle, back to front.
    std::vector<std::shared_ptr<sim::SimDrawingObject>> ObjectsInside(const QRectF& screen) const;

private:
    bool IsPickable(const sim::SimDrawingObject& object) const;
    bool Hits(const sim::SimDrawingObject& object, sim::geometry::Point2 point,
              double tolerance) const;

    const sim::SimDrawing& drawing_;
    const ViewTransform& view_;
    SceneFacts facts_;
    SheetIndex& index_;
};

} // namespace ct380::pfd
