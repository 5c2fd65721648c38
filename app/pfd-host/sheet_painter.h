// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "pfd-host/object_outline.h"
#include "pfd-host/placement.h"
#include "pfd-host/scene_facts.h"
#include "pfd-host/view_transform.h"

#include <QPen>
#include <QRectF>

class QPainter;

namespace ct380::sim {
class SimArrow;
class SimDrawing;
class SimDrawingObject;
class SimLinearObject;
class SimLinearStyle;
class SimPoint;
class SimSheetSetup;
class SimSheet;
class SimSmartFrame;
class SimSymbol;
class SimTextBox;
class SimHost;
} // namespace ct380::sim

namespace ct380::pfd {

class PictureCache;
class SheetIndex;

// Draws the engine's active sheet with QPainter in the canvas's logical coordinates: the
// paper, the watermark behind everything while it is visible, then every object the host
// shows, back to front, with its own line format. Objects of hidden categories are left out.
// Only what meets the exposed rectangle is drawn: the index finds those objects, and strokes
// are cut to the rectangle, so the work follows what is seen, not the size of the sheet. On
// screen, an object of a few pixels is drawn as one dot, so a view of a whole large sheet
// costs about what the canvas's pixels do.
// Reading the drawing for the picture is the canvas's own business, so it makes no counted
// calls into the sim.
class SheetPainter {
public:
    SheetPainter(QPainter& painter, const ViewTransform& view, QRectF exposed, sim::SimHost& host,
                 PictureCache& pictures, SheetIndex& index);

    // Draws objects smaller than this many pixels each way as one dot (none by default:
    // exports draw everything as it is).
    void SetDotSize(double pixels) noexcept { dotPixels_ = pixels; }

    void PaintSheet();
    // A highlight with corner handles around each selected object.
    void PaintSelection();

private:
    void PaintPaper(const sim::SimSheetSetup& setup);
    void PaintWatermarks(const sim::SimSheet& sheet);
    void PaintObject(const sim::SimDrawingObject& object, const Placement& placement,
                     const sim::SimLinearStyle* symbolStyle);
    void PaintLinear(const sim::SimLinearObject& object, const Placement& placement,
                     const sim::SimLinearStyle* symbolStyle);
    void PaintPoint(const sim::SimPoint& point, const Placement& placement,
                    const sim::SimLinearStyle* symbolStyle);
    void PaintSymbol(const sim::SimSymbol& symbol, const Placement& placement,
                     const sim::SimLinearStyle* symbolStyle);
    void PaintLabel(const sim::SimArrow& label, const Placement& placement,
                    const sim::SimLinearStyle* symbolStyle);
    void PaintArrowHead(sim::geometry::Point2 tip, sim::geometry::Point2 from,
                        const Placement& placement, const QPen& pen);
    void PaintTextBox(const sim::SimTextBox& box, const Placement& placement);
    void PaintText(const sim::SimTextBox& box, const Placement& placement);
    void PaintFrame(const sim::SimSmartFrame& frame, const Placement& placement);
    void PaintTag(const QString& tag, const sim::geometry::Box& under);
    void PaintStrokes(const std::vector<Polyline>& strokes, const Placement& placement,
                      const QPen& pen);

    QPolygonF ToScreen(const Polyline& stroke, const Placement& placement) const;
    // The chord of curves in an object's own coordinates: a few pixels on screen.
    double ChordFor(const Placement& placement) const;
    // The sheet area that can show on the exposed rectangle, with a margin for line widths.
    sim::geometry::Box VisibleArea() const;
    // The exposed rectangle with that margin, in pixels.
    sim::geometry::Box ScreenArea(double margin) const;

    QPainter& painter_;
    const ViewTransform& view_;
    QRectF exposed_;
    sim::SimHost& host_;
    const sim::SimDrawing& drawing_;
    PictureCache& pictures_;
    SceneFacts facts_;
    SheetIndex& index_;
    double dotPixels_ = 0.0;
};

// The canvas rectangle the highlight of an object drawn in `box` covers, handles included.
QRectF SelectionMarkAround(const QRectF& box);

} // namespace ct380::pfd
