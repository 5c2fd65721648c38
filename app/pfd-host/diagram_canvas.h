// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "pfd-host/picture_cache.h"
#include "pfd-host/sheet_index.h"
#include "sim/engine/sim_window.h"

#include <QImage>
#include <QPoint>
#include <QSizeF>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

namespace ct380::sim {
class SimDrawing;
class SimDrawingObject;
class SimHost;
} // namespace ct380::sim

class QPainter;

namespace ct380::pfd {

class ViewTransform;

// The drawing area: shows the engine's active sheet through the view of the engine's drawing
// window, so the engine's zoom, fit and pan commands move it too. Picks objects into the
// engine's selection (click, shift-click, rubber band) and asks for the context menu and the
// properties of what is picked. Zooms with Ctrl+wheel and +/-, fits with F or Home, pans with
// the middle button, space+drag, the wheel and the arrow keys.
class DiagramCanvas final : public QWidget {
    Q_OBJECT

public:
    explicit DiagramCanvas(sim::SimHost& host, QWidget* parent = nullptr);
    ~DiagramCanvas() override;

    // Listens to the engine's active drawing (its changes, its window's repaints) and gives
    // its window the canvas's size. Call again whenever another drawing has become active.
    void FollowActiveDrawing();
    // Fits the view to the drawing now if the canvas has its size, else as soon as it has.
    void RequestFit();
    PictureCache& Pictures() noexcept { return pictures_; }

    // What the canvas shows, drawn into an image of its own size.
    QImage Snapshot();
    // The engine's selection made of these objects (an empty list clears it).
    void Select(const std::vector<std::shared_ptr<sim::SimDrawingObject>>& objects);
    // Where on the canvas the object is drawn: the middle of its box, in logical pixels.
    QPoint ScreenPointOf(const sim::SimDrawingObject& object) const;

signals:
    // The user right-clicked (the selection already holds what was under the pointer).
    void contextMenuRequested();
    // The user double-clicked an object, now the only one selected.
    void propertiesRequested();
    void selectionChanged();
    // Something in the drawing changed; sent once the change is over.
    void drawingChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    enum class Drag { None, Pan, Select, ZoomArea };

    // The sheet and the selection over the area, in the view.
    void PaintArea(QPainter& painter, const ViewTransform& view, const QRectF& area);
    // While a pan drag goes on: the picture taken when it started, moved, and the strips it
    // leaves bare.
    void PaintPanned(QPainter& painter, const ViewTransform& view, const QRegion& exposed);
    sim::SimDrawing& Drawing() const;
    sim::SimWindow& EngineWindow() const;
    // The engine's view, moved by a pan drag in progress.
    sim::ViewState ShownView() const;
    void Detach();
    void NoteChange();
    // A sheet that changed size (or another sheet) shows whole again.
    void RefitIfTheSheetChanged();
    QSizeF SheetSize() const;
    void SyncWindowSize();
    void FitIfPending();
    void RunEngineCommand(std::int32_t number);
    void ZoomAbout(double factor, QPointF anchor);
    void PanBy(QPointF pixels);
    void PickAt(QPointF position, bool toggle);
    void RequestContextMenuAt(QPointF position);
    void FinishDrag(QPointF position);
    // The canvas area the selection's highlights cover now (all of it for a large selection).
    QRegion SelectionMarks() const;
    // The canvas area the rubber band covers now.
    QRect BandArea() const;

    sim::SimHost& host_;
    std::weak_ptr<sim::SimDrawing> followed_;
    PictureCache pictures_;
    SheetIndex index_;
    bool fitPending_ = false;
    // The active sheet's size when last fitted or followed, in metres.
    QSizeF fittedSheet_;
    bool changeQueued_ = false;
    bool spaceHeld_ = false;
    Drag drag_ = Drag::None;
    bool dragAdds_ = false;
    QPointF dragStart_;
    QPointF dragNow_;
    // The canvas as it was when a pan drag started; null at any other time or once the
    // drawing changes during the drag.
    QImage panPicture_;
};

} // namespace ct380::pfd
