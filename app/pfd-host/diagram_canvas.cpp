// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "pfd-host/diagram_canvas.h"

#include "pfd-host/hit_tester.h"
#include "pfd-host/report_errors.h"
#include "pfd-host/scene_facts.h"
#include "pfd-host/sheet_painter.h"
#include "pfd-host/view_transform.h"
#include "sim/engine/engine_command_numbers.h"
#include "sim/engine/sim_drawing.h"
#include "sim/engine/sim_sheet.h"
#include "sim/engine/sim_sheet_setup.h"
#include "sim/fault_injection.h"
#include "sim/sim_host.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <utility>

namespace ct380::pfd {
namespace {

// One wheel notch zooms by this much; Qt reports a notch as 120 eighths of a degree.
constexpr double WheelZoomPerNotch = 1.25;
constexpr double WheelNotch = 120.0;
// A wheel notch without Ctrl scrolls by this many pixels.
constexpr double WheelScrollPixels = 60.0;
// An arrow key pans by this share of the canvas.
constexpr double ArrowPanShare = 0.125;
// The view never zooms beyond these scales (pixels per metre).
constexpr double SmallestScale = 20.0;
constexpr double LargestScale = 2.0e6;
// A drag shorter than this is a click.
constexpr double ClickSlopPixels = 3.0;

constexpr QSize SmallestCanvas(200, 150);
// An object drawn within this many pixels each way shows as a dot: its shape cannot be seen.
constexpr double DotPixels = 3.0;

const QColor RubberBandColour(0x1e, 0x6f, 0xd9);
constexpr int RubberBandFillAlpha = 40;

} // namespace

DiagramCanvas::DiagramCanvas(sim::SimHost& host, QWidget* parent) : QWidget(parent), host_(host)
{
    // Key events reach the canvas only while it has focus, which a click or Tab now gives it.
    setFocusPolicy(Qt::StrongFocus);
    // The right button reaches mousePressEvent, which starts the library's context menu.
    setContextMenuPolicy(Qt::PreventContextMenu);
    // Qt then does not clear the background first, so painting has to cover every exposed pixel.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(SmallestCanvas);
    FollowActiveDrawing();
}

// Both listeners capture this canvas, so they must be gone before it is, as the drawing may live
// on.
DiagramCanvas::~DiagramCanvas()
{
    Detach();
}

// Moves the listeners from the drawing followed so far to the active one. It has to run again
// whenever another drawing becomes active, or the canvas goes on hearing from the old one.
void DiagramCanvas::FollowActiveDrawing()
{
    Detach();
    const auto& drawing = host_.Engine().ActiveDrawingPtr();
    followed_ = drawing;
    drawing->SetChangeListener([this](const sim::SimDrawingObject* object) {
        // The index hears of the change before a repaint is asked for, since painting and hit
        // tests both read it.
        index_.NoteChange(object);
        NoteChange();
    });
    drawing->Window().SetRepaintListener([this] { update(); });
    // Only remembered, not fitted to: the view of a newly followed drawing is left as it is, and a
    // later change of sheet size triggers the fit.
    fittedSheet_ = SheetSize();
    SyncWindowSize();
    update();
}

// The request stays pending until the canvas has a size, so it can be made before the widget is
// laid out.
void DiagramCanvas::RequestFit()
{
    fitPending_ = true;
    FitIfPending();
}

QImage DiagramCanvas::Snapshot()
{
    // The image holds device pixels: at a ratio of 2, an 800 by 600 canvas gives 1600 by 1200,
    // still drawn at 800 by 600.
    const qreal ratio = devicePixelRatioF();
    QImage image(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    // A new QImage holds uninitialised memory.
    image.fill(Qt::transparent);
    render(&image);
    return image;
}

void DiagramCanvas::Select(const std::vector<std::shared_ptr<sim::SimDrawingObject>>& objects)
{
    // The old marks must be measured before the selection changes, or they would stay on screen
    // where nothing is selected any more.
    const QRegion before = SelectionMarks();
    Drawing().Selection().Select({objects.begin(), objects.end()});
    update(before + SelectionMarks());
    emit selectionChanged();
}

QPoint DiagramCanvas::ScreenPointOf(const sim::SimDrawingObject& object) const
{
    const sim::FaultInjectionPause pause;
    const ViewTransform view(ShownView(), size());
    // Uses the view as shown, so the point follows the sheet even during a pan.
    return view.ToScreen(SceneFacts(host_.Database()).DrawnExtent(object)).center().toPoint();
}

void DiagramCanvas::paintEvent(QPaintEvent* event)
{
    ReportErrors(QStringLiteral("pfd-host:Canvas.Paint"), [&] {
        QPainter painter(this);
        const ViewTransform view(ShownView(), size());
        // A change to the drawing during the drag empties the picture; the rest of the drag is
        // then painted in full through the shifted view.
        if (drag_ == Drag::Pan && !panPicture_.isNull()) {
            PaintPanned(painter, view, event->region());
            return;
        }
        PaintArea(painter, view, QRectF(event->rect()));
        if (drag_ == Drag::Select || drag_ == Drag::ZoomArea) {
            QColor fill = RubberBandColour;
            fill.setAlpha(RubberBandFillAlpha);
            QPen pen(RubberBandColour, 1.0);
            pen.setCosmetic(true);
            painter.setPen(pen);
            painter.setBrush(fill);
            painter.drawRect(QRectF(dragStart_, dragNow_).normalized());
        }
    });
}

void DiagramCanvas::PaintArea(QPainter& painter, const ViewTransform& view, const QRectF& area)
{
    SheetPainter sheet(painter, view, area, host_, pictures_, index_);
    sheet.SetDotSize(DotPixels);
    sheet.PaintSheet();
    sheet.PaintSelection();
}

void DiagramCanvas::PaintPanned(QPainter& painter, const ViewTransform& view,
                                const QRegion& exposed)
{
    // The picture moves by whole pixels; the strips it leaves are drawn in the view itself.
    const QPoint moved = (dragNow_ - dragStart_).toPoint();
    painter.drawImage(moved, panPicture_);
    // With an 800 wide canvas moved 30 pixels right, the picture covers x from 30 on and the strip
    // from 0 to 29 is left to paint.
    const QRegion uncovered = exposed - QRegion(QRect(moved, size()));
    for (const QRect& strip : uncovered) {
        painter.save();
        // Without the clip, objects that cross the strip's edge would be drawn a second time over
        // the picture.
        painter.setClipRect(strip);
        PaintArea(painter, view, QRectF(strip));
        painter.restore();
    }
}

void DiagramCanvas::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The engine's window learns the new size before any fit that was waiting for it.
    SyncWindowSize();
    FitIfPending();
}

void DiagramCanvas::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    FitIfPending();
}

void DiagramCanvas::mousePressEvent(QMouseEvent* event)
{
    ReportErrors(QStringLiteral("pfd-host:Canvas.MousePress"), [&] {
        const QPointF position = event->position();
        // Both ends start at the press, so the drag begins with no movement and an empty band.
        dragStart_ = dragNow_ = position;
        const sim::ViewMode mode = EngineWindow().Mode();
        if (event->button() == Qt::MiddleButton ||
            (event->button() == Qt::LeftButton && (spaceHeld_ || mode == sim::ViewMode::Pan))) {
            // The sheet does not change while it is dragged: it moves as one picture.
            panPicture_ = Snapshot();
            // Set after the snapshot, which renders through paintEvent and needs the sheet painted
            // rather than a panned picture.
            drag_ = Drag::Pan;
            setCursor(Qt::ClosedHandCursor);
            return;
        }
        if (event->button() == Qt::RightButton) {
            RequestContextMenuAt(position);
            return;
        }
        if (event->button() != Qt::LeftButton)
            return;
        if (mode == sim::ViewMode::ZoomArea) {
            drag_ = Drag::ZoomArea;
            return;
        }
        const bool toggle = event->modifiers().testFlag(Qt::ShiftModifier);
        const auto hit =
            HitTester(host_, ViewTransform(ShownView(), size()), index_).ObjectAt(position);
        if (hit) {
            // A press on an object selects at once and starts no drag, so the release that follows
            // finds nothing to finish.
            PickAt(position, toggle);
            return;
        }
        // Empty paper: a rubber band, which adds to the selection with Shift.
        dragAdds_ = toggle;
        drag_ = Drag::Select;
        // Clearing on the press means that a plain click on empty paper deselects everything.
        if (!toggle)
            Select({});
    });
}

void DiagramCanvas::mouseMoveEvent(QMouseEvent* event)
{
    if (drag_ == Drag::None)
        return;
    if (drag_ == Drag::Pan) {
        dragNow_ = event->position();
        // During a pan every pixel moves, so the whole canvas is repainted; a band needs only its
        // old and new areas.
        update();
        return;
    }
    const QRect before = BandArea();
    dragNow_ = event->position();
    update(QRegion(before) + BandArea());
}

void DiagramCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    ReportErrors(QStringLiteral("pfd-host:Canvas.MouseRelease"),
                 [&] { FinishDrag(event->position()); });
}

void DiagramCanvas::mouseDoubleClickEvent(QMouseEvent* event)
{
    ReportErrors(QStringLiteral("pfd-host:Canvas.DoubleClick"), [&] {
        if (event->button() != Qt::LeftButton)
            return;
        const auto hit = HitTester(host_, ViewTransform(ShownView(), size()), index_)
                             .ObjectAt(event->position());
        if (!hit)
            return;
        Select({hit});
        emit propertiesRequested();
    });
}

void DiagramCanvas::wheelEvent(QWheelEvent* event)
{
    ReportErrors(QStringLiteral("pfd-host:Canvas.Wheel"), [&] {
        const QPointF notches = QPointF(event->angleDelta()) / WheelNotch;
        if (event->modifiers().testFlag(Qt::ControlModifier)) {
            // Two notches up zoom by 1.25 squared, 1.5625; one notch down gives 0.8. Fractions
            // from fine-grained wheels and touchpads scale in the same way.
            ZoomAbout(std::pow(WheelZoomPerNotch, notches.y()), event->position());
        } else if (event->modifiers().testFlag(Qt::ShiftModifier)) {
            // Shift turns the vertical wheel into sideways scrolling.
            PanBy({notches.y() * WheelScrollPixels, 0.0});
        } else {
            PanBy(notches * WheelScrollPixels);
        }
        event->accept();
    });
}

void DiagramCanvas::keyPressEvent(QKeyEvent* event)
{
    ReportErrors(QStringLiteral("pfd-host:Canvas.KeyPress"), [&] {
        // An eighth of the canvas: 100 pixels on one 800 wide.
        const QPointF step(width() * ArrowPanShare, height() * ArrowPanShare);
        switch (event->key()) {
        case Qt::Key_Plus:
        // On many keyboards plus is Shift with the equals key, so the bare key zooms in too.
        case Qt::Key_Equal:
            RunEngineCommand(sim::engine_command::ZoomIn);
            break;
        case Qt::Key_Minus:
            RunEngineCommand(sim::engine_command::ZoomOut);
            break;
        case Qt::Key_F:
        case Qt::Key_Home:
            RunEngineCommand(sim::engine_command::Fit);
            break;
        // The keys move the view over the sheet, so the sheet moves the other way.
        case Qt::Key_Left:
            PanBy({step.x(), 0.0});
            break;
        case Qt::Key_Right:
            PanBy({-step.x(), 0.0});
            break;
        case Qt::Key_Up:
            PanBy({0.0, step.y()});
            break;
        case Qt::Key_Down:
            PanBy({0.0, -step.y()});
            break;
        case Qt::Key_Space:
            // A held key repeats its press; repeats must not put the open hand back over the
            // closed one during a pan.
            if (!event->isAutoRepeat()) {
                spaceHeld_ = true;
                setCursor(Qt::OpenHandCursor);
            }
            break;
        case Qt::Key_Menu:
            emit contextMenuRequested();
            break;
        case Qt::Key_Escape:
            // A pan is written to the engine only on release, so dropping the drag here returns
            // the sheet to where it was before.
            drag_ = Drag::None;
            EngineWindow().SetMode(sim::ViewMode::Select);
            Select({});
            break;
        default:
            // Unhandled keys go to the base class, which ignores them so that they can reach the
            // parent.
            QWidget::keyPressEvent(event);
        }
    });
}

void DiagramCanvas::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
        spaceHeld_ = false;
        // During a pan the closed hand stays; FinishDrag sets the cursor when the button comes up.
        if (drag_ != Drag::Pan)
            unsetCursor();
        return;
    }
    QWidget::keyReleaseEvent(event);
}

void DiagramCanvas::focusOutEvent(QFocusEvent* event)
{
    // Once focus is gone the release of Space goes to another widget, and the flag would otherwise
    // stay set.
    spaceHeld_ = false;
    QWidget::focusOutEvent(event);
}

sim::SimDrawing& DiagramCanvas::Drawing() const
{
    return host_.Engine().ActiveSimDrawing();
}

sim::SimWindow& DiagramCanvas::EngineWindow() const
{
    return Drawing().Window();
}

// Gives the engine's view plus the pan in progress, which the engine does not yet know. At 100
// pixels per metre, a drag of 50 right and 20 down moves the centre by -0.5 and +0.2 metres; the
// signs differ because sheet y grows upwards and screen y downwards.
sim::ViewState DiagramCanvas::ShownView() const
{
    sim::ViewState view = EngineWindow().View();
    if (drag_ == Drag::Pan && view.pixelsPerMetre > 0.0) {
        const QPointF moved = dragNow_ - dragStart_;
        view.centre.x -= moved.x() / view.pixelsPerMetre;
        view.centre.y += moved.y() / view.pixelsPerMetre;
    }
    return view;
}

void DiagramCanvas::Detach()
{
    // The drawing is held weakly, so it may already be gone, and its listeners with it.
    if (const auto drawing = followed_.lock()) {
        drawing->SetChangeListener({});
        drawing->Window().SetRepaintListener({});
    }
    followed_.reset();
}

void DiagramCanvas::NoteChange()
{
    // The pan picture shows the sheet before the change and can no longer be used.
    panPicture_ = {};
    update();
    // Told before the change happens: the news goes out once it is over.
    if (changeQueued_)
        return;
    changeQueued_ = true;
    // However many changes arrive before the event loop runs, they share one queued call. With the
    // canvas as its context, the call is dropped if the canvas is destroyed first.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared first, so a change made while the news is handled queues another round.
            changeQueued_ = false;
            // The refit comes before the signal, so that receivers find a view that already suits
            // the new sheet.
            RefitIfTheSheetChanged();
            emit drawingChanged();
        },
        Qt::QueuedConnection);
}

void DiagramCanvas::RefitIfTheSheetChanged()
{
    ReportErrors(QStringLiteral("pfd-host:Canvas.Refit"), [&] {
        const QSizeF sheet = SheetSize();
        if (sheet == fittedSheet_)
            return;
        // Remembered even if the fit has to wait for the canvas to get a size, as the pending flag
        // carries it from here.
        fittedSheet_ = sheet;
        RequestFit();
    });
}

QSizeF DiagramCanvas::SheetSize() const
{
    const sim::FaultInjectionPause pause;
    const auto& setup = Drawing().ActiveSimSheet().Setup();
    return {setup.Width(), setup.Height()};
}

void DiagramCanvas::SyncWindowSize()
{
    sim::SimWindow& window = EngineWindow();
    // Passes the window's own state back, so only the size changes.
    window.SetGeometry(window.State(), width(), height());
}

void DiagramCanvas::FitIfPending()
{
    if (!fitPending_ || width() <= 0 || height() <= 0)
        return;
    // Cleared before the command runs, so one request leads to one fit.
    fitPending_ = false;
    SyncWindowSize();
    RunEngineCommand(sim::engine_command::Fit);
}

void DiagramCanvas::RunEngineCommand(std::int32_t number)
{
    host_.Engine().RunCommand(number);
    update();
}

void DiagramCanvas::ZoomAbout(double factor, QPointF anchor)
{
    sim::SimWindow& window = EngineWindow();
    const ViewTransform before(window.View(), size());
    // This point must stay under the anchor. On an 800 by 600 canvas centred on x 0 at 100 pixels
    // per metre, an anchor at x 600 is 2 metres; zooming by 2 puts the centre at 2 - 200 / 200 =
    // 1, which leaves 2 metres at x 600.
    const sim::geometry::Point2 fixed = before.ToWorld(anchor);
    // Clamped before the centre is worked out, so at a limit the view stays put instead of
    // drifting towards the anchor.
    const double scale = std::clamp(before.PixelsPerMetre() * factor, SmallestScale, LargestScale);
    const QPointF fromMiddle = anchor - QPointF(width() / 2.0, height() / 2.0);
    window.ShowView({{fixed.x - fromMiddle.x() / scale, fixed.y + fromMiddle.y() / scale}, scale});
    update();
}

// Positive pixels move the sheet right and down, so the centre of the view goes left and up.
void DiagramCanvas::PanBy(QPointF pixels)
{
    sim::SimWindow& window = EngineWindow();
    const ViewTransform view(window.View(), size());
    sim::ViewState moved = window.View();
    moved.pixelsPerMetre = view.PixelsPerMetre();
    moved.centre.x -= view.ToMetres(pixels.x());
    moved.centre.y += view.ToMetres(pixels.y());
    window.ShowView(moved);
    update();
}

void DiagramCanvas::PickAt(QPointF position, bool toggle)
{
    const auto hit =
        HitTester(host_, ViewTransform(ShownView(), size()), index_).ObjectAt(position);
    auto& selection = Drawing().Selection();
    if (!toggle) {
        // Picking without toggle replaces the selection, and a miss clears it.
        Select(hit ? std::vector{hit} : std::vector<std::shared_ptr<sim::SimDrawingObject>>{});
        return;
    }
    if (!hit)
        return;
    // Taken before the toggle, so the marks of an object about to be removed are repainted as
    // well.
    const QRegion before = SelectionMarks();
    if (selection.Contains(hit.get()))
        selection.Remove(hit.get());
    else
        selection.Add(Ref<DrawingObject>(hit));
    update(before + SelectionMarks());
    emit selectionChanged();
}

void DiagramCanvas::RequestContextMenuAt(QPointF position)
{
    // A right-click on something not yet selected selects just that; on empty paper it clears
    // the selection, so the menu is the document's.
    const auto hit =
        HitTester(host_, ViewTransform(ShownView(), size()), index_).ObjectAt(position);
    if (!hit)
        Select({});
    else if (!Drawing().Selection().Contains(hit.get()))
        Select({hit});
    // Sent after the selection is settled, as the menu depends on it.
    emit contextMenuRequested();
}

void DiagramCanvas::FinishDrag(QPointF position)
{
    dragNow_ = position;
    if (drag_ == Drag::Pan) {
        // Must be read while drag_ is still Pan: ShownView adds the movement only then, and the
        // pan would be lost.
        const sim::ViewState panned = ShownView();
        drag_ = Drag::None;
        panPicture_ = {};
        EngineWindow().ShowView(panned);
        // Pan mode therefore lasts for one drag, after which the left button selects again.
        EngineWindow().SetMode(sim::ViewMode::Select);
        if (spaceHeld_)
            setCursor(Qt::OpenHandCursor);
        else
            unsetCursor();
        update();
        return;
    }
    const QRect bandArea = BandArea();
    // Ends the drag before anything is repainted, so the band is not drawn again.
    const Drag drag = std::exchange(drag_, Drag::None);
    const QRectF band = QRectF(dragStart_, position).normalized();
    // Both sides must be short: a band of 10 by 1 pixels still counts as a drag.
    const bool isClick = band.width() < ClickSlopPixels && band.height() < ClickSlopPixels;
    switch (drag) {
    case Drag::ZoomArea:
        EngineWindow().SetMode(sim::ViewMode::Select);
        if (!isClick) {
            const ViewTransform view(ShownView(), size());
            const auto area = view.ToWorld(band);
            // The smaller ratio keeps the whole area in sight: 4 by 2 metres on an 800 by 600
            // canvas gives the lesser of 200 and 300. A band without height gives an infinite
            // ratio, so the width decides.
            const double scale =
                std::clamp(std::min(width() / area.Width(), height() / area.Height()),
                           SmallestScale, LargestScale);
            EngineWindow().ShowView(
                {{(area.x1 + area.x2) / 2.0, (area.y1 + area.y2) / 2.0}, scale});
        }
        break;
    case Drag::Select:
        if (!isClick) {
            auto chosen =
                HitTester(host_, ViewTransform(ShownView(), size()), index_).ObjectsInside(band);
            if (dragAdds_) {
                // Adds to what was selected before the band began; the other branch replaces it.
                const QRegion before = SelectionMarks();
                for (const auto& object : chosen)
                    Drawing().Selection().Add(Ref<DrawingObject>(object));
                update(before + SelectionMarks());
                emit selectionChanged();
            } else {
                Select(chosen);
            }
        }
        // Only the band has to be wiped, as the marks have asked for their own repaint and the
        // view has not changed.
        update(bandArea);
        return;
    case Drag::Pan:
        break;
    case Drag::None:
        // A click's release: the press did what there was to do.
        return;
    }
    // Zooming to an area changes the whole view, and a click in that mode still has its band to
    // wipe.
    update();
}

// Gives the canvas area that the selection marks cover, for repainting just that. When it cannot
// be worked out cheaply or in finite numbers, the answer is the whole canvas, which repaints too
// much but leaves no stale mark.
QRegion DiagramCanvas::SelectionMarks() const
{
    // Listing the marks of more objects than this costs more than painting the whole canvas.
    constexpr std::size_t MostMarks = 256;
    const auto& selected = Drawing().Selection().Objects();
    if (selected.size() > MostMarks)
        return QRegion(rect());
    const sim::FaultInjectionPause pause;
    const ViewTransform view(ShownView(), size());
    const SceneFacts facts(host_.Database());
    const QRectF canvas(rect());
    QRegion marks;
    for (const auto& item : selected) {
        const auto* object = dynamic_cast<const sim::SimDrawingObject*>(item.get());
        // Objects of another type or no longer on the sheet add no area.
        if (!object || !object->IsOnSheet())
            continue;
        const auto extent = facts.DrawnExtent(*object);
        if (extent.empty)
            continue;
        // Cut to the canvas before rounding: a box far off it does not fit an int.
        const QRectF mark = SelectionMarkAround(view.ToScreen(extent)) & canvas;
        if (!std::isfinite(mark.width()) || !std::isfinite(mark.height()))
            return QRegion(rect());
        if (!mark.isEmpty())
            marks += mark.toAlignedRect();
    }
    return marks;
}

QRect DiagramCanvas::BandArea() const
{
    // The band's outline and a pixel around it for antialiasing.
    constexpr double Reach = 2.0;
    // The cut to the canvas comes before the rounding to whole pixels, so a pointer dragged far
    // outside cannot enlarge the area.
    return (QRectF(dragStart_, dragNow_).normalized().adjusted(-Reach, -Reach, Reach, Reach) &
            QRectF(rect()))
        .toAlignedRect();
}

} // namespace ct380::pfd
