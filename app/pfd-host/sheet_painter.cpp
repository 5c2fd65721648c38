// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "pfd-host/sheet_painter.h"

#include "pfd-host/clipping.h"
#include "pfd-host/line_pen.h"
#include "pfd-host/picture_cache.h"
#include "pfd-host/sheet_index.h"
#include "pfd-host/symbol_shapes.h"
#include "sim/engine/object_list.h"
#include "sim/engine/sim_arrow.h"
#include "sim/engine/sim_drawing.h"
#include "sim/engine/sim_line.h"
#include "sim/engine/sim_point.h"
#include "sim/engine/sim_smart_frame.h"
#include "sim/engine/sim_symbol.h"
#include "sim/engine/sim_text_box.h"
#include "sim/fault_injection.h"
#include "sim/sim_host.h"
#include <CT380DUDeveviduze/host/smart_frame.h>

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ct380::pfd {
namespace {

using sim::geometry::Point2;

// Curves are drawn with chords of about this many pixels.
constexpr double ChordPixels = 3.0;
// Objects this close outside the canvas may still reach into it (line widths, tags).
constexpr double CullMarginPixels = 24.0;

const QColor DeskColour(0x9a, 0xa1, 0xaa);
const QColor PaperShadowColour(0x6b, 0x72, 0x7b);
const QColor PaperBorderColour(0x40, 0x40, 0x40);
const QColor ShapeFillColour(Qt::white);
const QColor TextShadowColour(0xb0, 0xb0, 0xb0);
const QColor PlaceholderColour(0xc8, 0xc8, 0xc8);
const QColor SelectionColour(0x1e, 0x6f, 0xd9);
const QColor DotColour(0x40, 0x40, 0x40);
// Out of 255, so about a ninth opaque: the selected object stays readable through the tint.
constexpr int SelectionFillAlpha = 28;
constexpr double PaperShadowPixels = 4.0;
constexpr double SelectionMarginPixels = 4.0;
constexpr double HandlePixels = 6.0;

// Sizes on paper, in metres.
constexpr double FallbackLineWidth = 0.00035;
// Paper sizes hold inside scaled symbols too, because PaintArrowHead divides them by the
// placement's scale.
constexpr double ArrowHeadLength = 0.002;
constexpr double ArrowHeadHalfWidth = 0.0007;
constexpr double TagTextSize = 0.0022;
constexpr double TagGap = 0.0008;
constexpr double PointRadius = 0.0006;
constexpr double CloudBump = 0.004;
constexpr double MetresPerInch = 0.0254;

// Text is laid out at this pixel size and scaled, so any size and angle draws smoothly.
constexpr int ReferencePixelSize = 100;
// Text smaller than this on screen is left out: it would only be a smudge.
constexpr double SmallestTextPixels = 2.0;

double Degrees(double radians)
{
    return radians * 180.0 / std::numbers::pi;
}

// The drawing is never mirrored: left is the sheet's left in a right-to-left window too.
Qt::Alignment TextAlignment(std::int16_t paragraph, std::int16_t vertical)
{
    constexpr std::int16_t ParagraphCentre = 1;
    constexpr std::int16_t ParagraphRight = 2;
    constexpr std::int16_t BoxCentre = 1;
    constexpr std::int16_t BoxBottom = 2;
    Qt::Alignment flags = Qt::AlignLeft | Qt::AlignAbsolute;
    // Any code other than the two named ones, negative values included, falls back to left; below,
    // it falls back to top.
    if (paragraph == ParagraphCentre)
        flags = Qt::AlignHCenter;
    else if (paragraph == ParagraphRight)
        flags = Qt::AlignRight | Qt::AlignAbsolute;
    if (vertical == BoxCentre)
        return flags | Qt::AlignVCenter;
    if (vertical == BoxBottom)
        return flags | Qt::AlignBottom;
    return flags | Qt::AlignTop;
}

bool IsHoldCloudKind(const std::optional<std::int32_t>& kind)
{
    // An empty optional compares unequal to any value, so an object without a kind is never a
    // cloud.
    return kind == object_kind::HoldCloud;
}

// The dots of the small objects of one paint, set pixel by pixel in a picture of the exposed
// rectangle and drawn in one go: a million objects cost a million pixel writes, not a million
// painter calls.
class DotLayer {
public:
    // toAlignedRect rounds outwards, so pixels the exposed rectangle covers only in part have a
    // place in the picture too.
    explicit DotLayer(const QRectF& exposed) : area_(exposed.toAlignedRect()) {}

    // False for a pixel marked already or off the area.
    bool IsFree(QPointF at)
    {
        const QRgb* pixel = Pixel(at);
        // Zero is the fully transparent fill, which serves as the "unmarked" state. This works
        // because the dot colour is opaque and so never zero; a fully transparent dot colour would
        // leave each pixel free for ever.
        return pixel && *pixel == 0;
    }
    void Mark(QPointF at)
    {
        if (QRgb* pixel = Pixel(at))
            *pixel = DotColour.rgba();
    }

    void PaintOn(QPainter& painter) const
    {
        // The picture stays null when no point asked about fell inside the area. Otherwise one
        // picture pixel covers one unit of the painter's coordinates.
        if (!image_.isNull())
            painter.drawImage(area_.topLeft(), image_);
    }

private:
    // The picture is made with the first dot: most paints have none.
    QRgb* Pixel(QPointF at)
    {
        // Floor, not a plain cast: a cast turns -0.4 into 0 and would pull a point left of an area
        // starting at 0 into its first column, while floor gives -1, which is rejected below.
        const int x = int(std::floor(at.x())) - area_.left();
        const int y = int(std::floor(at.y())) - area_.top();
        if (x < 0 || y < 0 || x >= area_.width() || y >= area_.height())
            return nullptr;
        if (image_.isNull()) {
            // A new QImage has undefined contents, so the fill must come before any pixel is read
            // as free. The pointer is taken from this very picture and has to be fetched again if
            // the picture is ever replaced.
            image_ = QImage(area_.size(), QImage::Format_ARGB32_Premultiplied);
            image_.fill(Qt::transparent);
            bits_ = image_.bits();
        }
        // Rows are stepped in bytes, because a scan line may be padded; the column is added after
        // the cast, in whole pixels.
        return reinterpret_cast<QRgb*>(bits_ + y * image_.bytesPerLine()) + x;
    }

    QRect area_;
    QImage image_;
    // The picture's pixels, found once: asking the picture would check every time whether it
    // is shared.
    uchar* bits_ = nullptr;
};

} // namespace

// Only references are kept to the painter, view, host, picture cache and index, so they must
// outlive this object. The active drawing is picked here once; a painter made before another
// drawing becomes active goes on painting the old one.
SheetPainter::SheetPainter(QPainter& painter, const ViewTransform& view, QRectF exposed,
                           sim::SimHost& host, PictureCache& pictures, SheetIndex& index)
    : painter_(painter), view_(view), exposed_(exposed), host_(host),
      drawing_(host.Engine().ActiveSimDrawing()), pictures_(pictures), facts_(host.Database()),
      index_(index)
{}

// Paints from back to front: desk, paper, watermarks, dots, then the objects drawn in full. Each
// layer covers the one before, so the order of the calls is the stacking order.
void SheetPainter::PaintSheet()
{
    // Needs a name: an unnamed temporary would end at the semicolon, while this one lasts through
    // all the reading of the drawing below.
    const sim::FaultInjectionPause pause;
    painter_.save();
    painter_.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                            QPainter::SmoothPixmapTransform);
    painter_.fillRect(exposed_, DeskColour);
    const sim::SimSheet& sheet = drawing_.ActiveSimSheet();
    PaintPaper(sheet.Setup());
    PaintWatermarks(sheet);
    // Must come before the query and before any object is painted, since PaintSymbol also asks the
    // index for boxes when it places tags.
    index_.Update(drawing_, facts_);
    DotLayer dots(exposed_);
    // While no category is hidden, every object that was visible shows: the index may hand
    // over a whole run of small objects as one dot.
    const auto objects = index_.ObjectsMeeting(
        VisibleArea(), view_.ToMetres(dotPixels_), !facts_.HidesSome(),
        [&](std::uint32_t entry, const sim::geometry::Box& box) {
            // Looked at in this order, the host's data is read only for a pixel still free.
            const QPointF at =
                view_.ToScreen(Point2{(box.x1 + box.x2) / 2.0, (box.y1 + box.y2) / 2.0});
            if (dots.IsFree(at) && (entry == SheetIndex::WholeNode || !facts_.HidesSome() ||
                                    facts_.IsShown(index_.EntryObject(entry))))
                dots.Mark(at);
        });
    dots.PaintOn(painter_);
    // The empty placement means sheet coordinates, and the null style lets each object use its
    // own. Watermarks are passed over because they already lie under everything; painting them
    // here would put them on top of the dots.
    for (auto* object : objects) {
        if (!SceneFacts::IsWatermark(*object))
            PaintObject(*object, {}, nullptr);
    }
    painter_.restore();
}

// Goes over a sheet that is already painted and can run without PaintSheet, which is why it brings
// the index up to date itself. All marks are upright rectangles around extents, even for turned
// objects.
void SheetPainter::PaintSelection()
{
    const sim::FaultInjectionPause pause;
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing, false);
    QPen outline(SelectionColour, 1.0, Qt::DashLine);
    // A cosmetic pen keeps its width in device pixels under any painter transform.
    outline.setCosmetic(true);
    QColor fill = SelectionColour;
    fill.setAlpha(SelectionFillAlpha);
    index_.Update(drawing_, facts_);
    QPen handlePen(SelectionColour, 1.0);
    handlePen.setCosmetic(true);
    for (const auto& selected : drawing_.Selection().Objects()) {
        // The selection can hold things that are not drawing objects or are no longer on the
        // sheet; neither has a place to mark.
        const auto* object = dynamic_cast<const sim::SimDrawingObject*>(selected.get());
        if (!object || !object->IsOnSheet())
            continue;
        // A member of a group or symbol is not in the index by itself.
        auto extent = index_.BoxOf(*object);
        if (extent.empty)
            extent = facts_.DrawnExtent(*object);
        // VisibleArea reaches 24 pixels past the exposed rectangle, more than the 7 a mark extends
        // (4 of margin and half a 6 pixel handle), so an object just outside still gets the part
        // of its mark that shows.
        if (!Meet(extent, VisibleArea()))
            continue;
        // The margin is added after the change to screen coordinates, so the gap is 4 pixels at
        // every zoom.
        const QRectF box =
            view_.ToScreen(extent).adjusted(-SelectionMarginPixels, -SelectionMarginPixels,
                                            SelectionMarginPixels, SelectionMarginPixels);
        painter_.setPen(outline);
        painter_.setBrush(fill);
        painter_.drawRect(box);
        painter_.setPen(handlePen);
        painter_.setBrush(Qt::white);
        for (const QPointF corner :
             {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()}) {
            // Half the handle's size is taken off the corner, so the square is centred on it and
            // spans 3 pixels each way.
            painter_.drawRect(QRectF(corner - QPointF(HandlePixels, HandlePixels) / 2.0,
                                     QSizeF(HandlePixels, HandlePixels)));
        }
    }
    painter_.restore();
}

// The paper runs from the sheet's origin to its width and height. The white fill covers all of the
// shadow except a strip 4 pixels wide on the right and at the bottom.
void SheetPainter::PaintPaper(const sim::SimSheetSetup& setup)
{
    sim::geometry::Box paper;
    paper.Add(Point2{0.0, 0.0});
    paper.Add(Point2{setup.Width(), setup.Height()});
    const QRectF rect = view_.ToScreen(paper);
    painter_.fillRect(rect.translated(PaperShadowPixels, PaperShadowPixels), PaperShadowColour);
    painter_.fillRect(rect, Qt::white);
    QPen border(PaperBorderColour, 1.0);
    border.setCosmetic(true);
    painter_.setPen(border);
    painter_.setBrush(Qt::NoBrush);
    painter_.drawRect(rect);
}

void SheetPainter::PaintWatermarks(const sim::SimSheet& sheet)
{
    for (const auto& frame : sheet.Frames()) {
        // PaintFrame makes no visibility tests of its own, so the ones PaintObject would make are
        // repeated here.
        if (SceneFacts::IsWatermark(*frame) && frame->IsVisible() && facts_.IsShown(*frame))
            PaintFrame(*frame, {});
    }
}

// Picks the painter by the first cast that succeeds, and calls itself for members. Symbols and
// labels have members as well, so they must be caught before the general member loop, or fallback
// shapes, tags and arrow heads would be lost. A null `symbolStyle` means that the object's own
// style counts.
void SheetPainter::PaintObject(const sim::SimDrawingObject& object, const Placement& placement,
                               const sim::SimLinearStyle* symbolStyle)
{
    // Comes before the members are reached, so hiding a group or symbol hides everything in it.
    if (!object.IsVisible() || !facts_.IsShown(object))
        return;
    if (const auto* box = dynamic_cast<const sim::SimTextBox*>(&object))
        return PaintTextBox(*box, placement);
    if (const auto* symbol = dynamic_cast<const sim::SimSymbol*>(&object))
        return PaintSymbol(*symbol, placement, symbolStyle);
    if (const auto* label = dynamic_cast<const sim::SimArrow*>(&object))
        return PaintLabel(*label, placement, symbolStyle);
    if (const auto* frame = dynamic_cast<const sim::SimSmartFrame*>(&object))
        return PaintFrame(*frame, placement);
    if (const auto* point = dynamic_cast<const sim::SimPoint*>(&object))
        return PaintPoint(*point, placement, symbolStyle);
    if (const auto* linear = dynamic_cast<const sim::SimLinearObject*>(&object))
        return PaintLinear(*linear, placement, symbolStyle);
    // Groups and connectors: their members draw them.
    if (const auto* members = object.Members())
        for (const auto& member : members->Items())
            PaintObject(*member, placement, symbolStyle);
}

// Works in a fixed order: outline in the object's own coordinates, placement on the sheet, cloud,
// end gaps, and only then the strokes. Gaps are trimmed from the true ends here, because
// PaintStrokes later cuts strokes at the edge of the view, where no gap belongs.
void SheetPainter::PaintLinear(const sim::SimLinearObject& object, const Placement& placement,
                               const sim::SimLinearStyle* symbolStyle)
{
    const sim::SimLinearStyle& style = symbolStyle ? *symbolStyle : object.Style();
    // Sheet coordinates from here on, so bulges and gaps are measured on paper.
    std::vector<Polyline> strokes = OutlineOf(object, ChordFor(placement));
    for (auto& stroke : strokes)
        for (auto& point : stroke)
            point = placement.Apply(point);
    if (IsClosedShape(object) && IsHoldCloudKind(facts_.KindOf(object))) {
        for (auto& stroke : strokes)
            stroke = Cloud(stroke, CloudBump, view_.ToMetres(ChordPixels), VisibleArea());
    }
    if (const auto& pattern = style.StylePattern(); pattern && pattern->EndGap() > 0.0) {
        for (auto& stroke : strokes)
            stroke = TrimEnds(stroke, pattern->EndGap());
    }
    // The points are on the sheet already; passing `placement` here would apply it a second time.
    PaintStrokes(strokes, {}, LinePen(style, view_.PixelsPerMetre()));
}

void SheetPainter::PaintPoint(const sim::SimPoint& point, const Placement& placement,
                              const sim::SimLinearStyle* symbolStyle)
{
    const sim::SimLinearStyle& style = symbolStyle ? *symbolStyle : point.Style();
    const QPen pen = LinePen(style, view_.PixelsPerMetre());
    // The dot never gets thinner than its line: at 4000 pixels per metre the 0.6 mm radius gives
    // 2.4 pixels, which a 1 pixel pen leaves alone and a 3 pixel pen raises to 3. The placement
    // moves the point but does not scale the radius.
    const double radius = std::max(pen.widthF(), view_.ToPixels(PointRadius));
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(pen.color());
    painter_.drawEllipse(view_.ToScreen(placement.Apply(point.Position())), radius, radius);
}

// Draws either the fallback shape or the members, never both, and then the tag below.
void SheetPainter::PaintSymbol(const sim::SimSymbol& symbol, const Placement& placement,
                               const sim::SimLinearStyle* symbolStyle)
{
    const Placement inner = placement.Then(symbol);
    // "As Drawn" lets each member keep its own format (or an outer symbol's).
    const bool asDrawn =
        symbol.Style().StyleName() == QLatin1String(sim::SimDrawing::AsDrawnStyleName);
    // The nearest symbol with a real style wins. A symbol "As Drawn" inside a styled one passes
    // the outer style on to its members; when every symbol around is "As Drawn" the style stays
    // null and the members keep theirs.
    const sim::SimLinearStyle* style = asDrawn ? symbolStyle : &symbol.Style();
    if (const auto shape = facts_.FallbackShape(symbol)) {
        const QPen pen = style ? LinePen(*style, view_.PixelsPerMetre())
                               : LinePen(0, FallbackLineWidth, nullptr, view_.PixelsPerMetre());
        const auto strokes = ShapeOutline(*shape, ChordFor(inner));
        painter_.setPen(pen);
        // A hold cloud rings what is held; it must not hide it.
        painter_.setBrush(*shape == SymbolShape::HoldCloud ? QBrush(Qt::NoBrush)
                                                           : QBrush(ShapeFillColour));
        // The first stroke is the closed body and takes the fill; the others, such as a pump's
        // outlet, are lines drawn over it. ShapeOutline returns at least one stroke for every
        // shape, which front() depends on.
        painter_.drawPolygon(ToScreen(strokes.front(), inner));
        PaintStrokes({strokes.begin() + 1, strokes.end()}, inner, pen);
    } else {
        for (const auto& member : symbol.Members()->Items())
            PaintObject(*member, inner, style);
    }
    // Measuring the symbol for its tag costs more than drawing it: only for a tag that shows.
    if (view_.ToPixels(TagTextSize) < SmallestTextPixels)
        return;
    if (const QString tag = facts_.TagOf(symbol); !tag.isEmpty()) {
        // The index holds the box of a symbol on the sheet; one inside another is measured.
        const auto packed = index_.BoxOf(symbol);
        // Measuring takes the placement the symbol stands in, not `inner`, which has the symbol's
        // own already worked in.
        PaintTag(tag, packed.empty ? facts_.DrawnExtent(symbol, placement) : packed);
    }
}

// Each head is painted straight after its leader, so it lies over the end of that line. The
// leader's visibility is asked again because the head does not pass through PaintObject.
void SheetPainter::PaintLabel(const sim::SimArrow& label, const Placement& placement,
                              const sim::SimLinearStyle* symbolStyle)
{
    for (const auto& member : label.Members()->Items()) {
        PaintObject(*member, placement, symbolStyle);
        const auto* leader = dynamic_cast<const sim::SimLine*>(member.get());
        if (leader && label.IsLeader(*leader) && leader->IsVisible()) {
            const sim::SimLinearStyle& style = symbolStyle ? *symbolStyle : leader->Style();
            PaintArrowHead(leader->Start(), leader->End(), placement,
                           LinePen(style, view_.PixelsPerMetre()));
        }
    }
}

// Works in the leader's own coordinates and leaves the placement to ToScreen. A leader of no
// length has no direction, and returning early also avoids the division by zero.
void SheetPainter::PaintArrowHead(Point2 tip, Point2 from, const Placement& placement,
                                  const QPen& pen)
{
    const double length = sim::geometry::Distance(tip, from);
    if (length <= 0.0)
        return;
    const Point2 along = (tip - from) * (1.0 / length);
    // The unit direction turned by a quarter, used to step out to both corners of the base.
    const Point2 across{-along.y, along.x};
    // Dividing by the scale cancels the one ToScreen applies: at scale 2 the head is 0.001 long
    // here and 2 mm on paper. On a shorter leader the head shrinks to the leader's length but
    // keeps its full width.
    const double headLength = std::min(ArrowHeadLength / placement.scale, length);
    const double halfWidth = ArrowHeadHalfWidth / placement.scale;
    const Point2 base = tip - along * headLength;
    const Polyline head{tip, base + across * halfWidth, base - across * halfWidth};
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(pen.color());
    painter_.drawPolygon(ToScreen(head, placement));
}

void SheetPainter::PaintTextBox(const sim::SimTextBox& box, const Placement& placement)
{
    const auto corners = box.Corners();
    const Polyline outline{corners[0], corners[1], corners[2], corners[3]};
    if (box.HasShadow()) {
        // The sheet's y axis points up, so the minus sends the shadow down and to the right. The
        // distance is divided by the scale below to stay the same on paper.
        const Point2 offset{box.ShadowDistance(), -box.ShadowDistance()};
        Polyline shadow;
        for (const Point2 corner : outline)
            shadow.push_back(corner + offset * (1.0 / placement.scale));
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(TextShadowColour);
        painter_.drawPolygon(ToScreen(shadow, placement));
    }
    if (box.IsFilled()) {
        // A colour that EngineColour gives no value for leaves the box unfilled.
        if (const auto fill = EngineColour(box.FillColour())) {
            painter_.setPen(Qt::NoPen);
            painter_.setBrush(*fill);
            painter_.drawPolygon(ToScreen(outline, placement));
        }
    }
    if (box.HasBorder()) {
        // Kept in a local variable so that the pattern is still held while LinePen reads it
        // through the plain pointer.
        const auto pattern = drawing_.FindDashPattern(box.BorderPattern());
        painter_.setPen(
            LinePen(box.BorderColour(), box.BorderWidth(), pattern.get(), view_.PixelsPerMetre()));
        painter_.setBrush(Qt::NoBrush);
        painter_.drawPolygon(ToScreen(outline, placement));
    }
    PaintText(box, placement);
}

void SheetPainter::PaintText(const sim::SimTextBox& box, const Placement& placement)
{
    const sim::SimTextEdit& edit = box.TextEditor();
    const double sizePixels = view_.ToPixels(edit.Size() * placement.scale);
    // This also protects the division by the text size below: a size of zero gives zero pixels and
    // returns here.
    if (edit.Content().isEmpty() || sizePixels < SmallestTextPixels)
        return;
    QFont font(edit.FontName());
    font.setPixelSize(ReferencePixelSize);
    font.setBold(edit.IsBold());
    font.setItalic(edit.IsItalic());
    font.setUnderline(edit.IsUnderlined());
    // Hinting would fit the glyphs to the grid at the reference size, which is wrong once they are
    // scaled and turned.
    font.setHintingPreference(QFont::PreferNoHinting);
    // Box coordinates in reference pixels, y down from the box's upper-left corner.
    const double toReference = ReferencePixelSize / edit.Size();
    // For text 0.0025 m high there are 100 / 0.0025 = 40000 reference pixels to the metre, so a
    // margin of 2 mm becomes 80.
    const QRectF area(box.LeftMargin() * toReference, box.TopMargin() * toReference,
                      (box.BoxWidth() - box.LeftMargin() - box.RightMargin()) * toReference,
                      (box.BoxHeight() - box.TopMargin() - box.BottomMargin()) * toReference);
    painter_.save();
    painter_.translate(view_.ToScreen(placement.Apply(box.Corners()[3])));
    // Qt turns clockwise for a positive angle, hence the minus. The origin has to be moved first,
    // so that the text turns and scales about the box's corner instead of the canvas's.
    painter_.rotate(-Degrees(box.Rotation() + placement.angle));
    const double scale = sizePixels / ReferencePixelSize;
    painter_.scale(scale, scale);
    painter_.setFont(font);
    painter_.setPen(EngineColour(edit.TextColor()).value_or(QColor(Qt::black)));
    const QString text =
        QString(edit.Content()).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Without a word wrap flag lines break only at line feeds, and text too large for the area
    // runs over its edge instead of being cut.
    painter_.drawText(
        area, int(TextAlignment(edit.Alignment(), box.TextBoxAlignment())) | Qt::TextDontClip,
        text);
    painter_.restore();
}

void SheetPainter::PaintFrame(const sim::SimSmartFrame& frame, const Placement& placement)
{
    const QRectF rect = view_.ToScreen(placement.Apply(frame.Range()));
    // Points into the picture cache, so it is used before anything else is asked of the cache.
    const QImage* picture = nullptr;
    if (!frame.LinkPath().isEmpty()) {
        const QImage& image = pictures_.Picture(host_.Engine().Paths().Resolve(frame.LinkPath()));
        if (!image.isNull())
            picture = &image;
    }
    if (picture) {
        QRectF target = rect;
        // The size on paper the picture has by its resolution: one with twice PictureDotsPerInch
        // pixels across is two inches, or 0.0508 m, wide before the view's zoom.
        const QSizeF natural =
            QSizeF(picture->size()) *
            view_.ToPixels(MetresPerInch / sim::SimSmartFrame::PictureDotsPerInch);
        switch (frame.FrameFormat().StyleCode()) {
        case smart_frame_style::Fit: {
            // Grows or shrinks to the frame with its proportions kept: 400 by 200 in a frame of
            // 100 by 100 becomes 100 by 50, centred with 25 free above and below.
            const QSizeF fitted = natural.scaled(rect.size(), Qt::KeepAspectRatio);
            target = QRectF(rect.center() - QPointF(fitted.width(), fitted.height()) / 2.0, fitted);
            break;
        }
        case smart_frame_style::Clip:
            target = QRectF(rect.topLeft(), natural);
            break;
        // Every other style code keeps the frame's rectangle as the target, which stretches the
        // picture to fill it.
        default:
            break;
        }
        painter_.save();
        // Intersecting keeps a clip the painter already has; replacing it could let the picture
        // paint outside the exposed part.
        painter_.setClipRect(rect, Qt::IntersectClip);
        painter_.drawImage(target, *picture);
        painter_.restore();
    } else if (!SceneFacts::IsWatermark(frame) || !frame.LinkPath().isEmpty()) {
        // The picture-missing mark: a frame without its picture, or a watermark whose link
        // cannot be read (an empty watermark shows nothing).
        QPen cross(PlaceholderColour, 1.0);
        cross.setCosmetic(true);
        painter_.setPen(cross);
        painter_.drawLine(rect.topLeft(), rect.bottomRight());
        painter_.drawLine(rect.topRight(), rect.bottomLeft());
    }
    if (frame.BorderShown()) {
        QPen border(PaperBorderColour, 1.0, Qt::DotLine);
        border.setCosmetic(true);
        painter_.setPen(border);
        painter_.setBrush(Qt::NoBrush);
        painter_.drawRect(rect);
    }
}

void SheetPainter::PaintTag(const QString& tag, const sim::geometry::Box& under)
{
    const double sizePixels = view_.ToPixels(TagTextSize);
    if (under.empty)
        return;
    QFont font(QString::fromLatin1(sim::SimTextEdit::DefaultFont));
    font.setPixelSize(ReferencePixelSize);
    const QRectF box = view_.ToScreen(under);
    painter_.save();
    // Hangs the tag below the middle of the box's lower edge. Only the position comes from the
    // symbol, so the tag stays upright when the symbol is turned.
    painter_.translate(box.center().x(), box.bottom() + view_.ToPixels(TagGap));
    const double scale = sizePixels / ReferencePixelSize;
    painter_.scale(scale, scale);
    painter_.setFont(font);
    painter_.setPen(Qt::black);
    // Two reference heights of width per character, centred on zero: five characters get -500 to
    // 500, so the centring has ample room.
    painter_.drawText(QRectF(-ReferencePixelSize * tag.size(), 0.0,
                             2.0 * ReferencePixelSize * tag.size(), ReferencePixelSize * 1.5),
                      Qt::AlignHCenter | Qt::AlignTop, tag);
    painter_.restore();
}

// Turns each stroke into screen points, cuts it to the exposed area and draws every run left over
// as an open line. The placement must be empty for points that are on the sheet already.
void SheetPainter::PaintStrokes(const std::vector<Polyline>& strokes, const Placement& placement,
                                const QPen& pen)
{
    painter_.setBrush(Qt::NoBrush);
    // Wide enough that no cap or mitred corner of a cut stroke shows at the edge.
    const sim::geometry::Box area = ScreenArea(CullMarginPixels + 2.0 * pen.widthF());
    const bool dashed = pen.style() == Qt::CustomDashLine;
    for (const auto& stroke : strokes) {
        Polyline screen;
        screen.reserve(stroke.size());
        for (const Point2 point : stroke) {
            const QPointF p = view_.ToScreen(placement.Apply(point));
            screen.push_back({p.x(), p.y()});
        }
        for (const auto& run : ClipStroke(screen, area)) {
            // Copied for each run so that one run's dash offset does not carry over to the next. A
            // run starting 30 pixels along a stroke with a 2 pixel pen moves the offset on by 15.
            QPen piece = pen;
            // Dash offsets are in pen widths; the pattern goes on where the cut left it.
            if (dashed)
                piece.setDashOffset(pen.dashOffset() + run.startsAt / pen.widthF());
            painter_.setPen(piece);
            QPolygonF polygon;
            polygon.reserve(static_cast<qsizetype>(run.points.size()));
            for (const Point2 point : run.points)
                polygon << QPointF(point.x, point.y);
            painter_.drawPolyline(polygon);
        }
    }
}

QPolygonF SheetPainter::ToScreen(const Polyline& stroke, const Placement& placement) const
{
    QPolygonF polygon;
    polygon.reserve(static_cast<qsizetype>(stroke.size()));
    for (const Point2 point : stroke) {
        const QPointF p = view_.ToScreen(placement.Apply(point));
        // A shape with a point off every scale is not drawn at all.
        if (!std::isfinite(p.x()) || !std::isfinite(p.y()))
            return {};
        polygon << p;
    }
    return polygon;
}

double SheetPainter::ChordFor(const Placement& placement) const
{
    // At 3000 pixels per metre, 3 pixels are 0.001 m; at scale 2 the chord is 0.0005. The absolute
    // value keeps it positive for a negative scale, since ShapeOutline takes a chord of zero or
    // less to mean that none was given.
    return view_.ToMetres(ChordPixels) / std::abs(placement.scale);
}

sim::geometry::Box SheetPainter::VisibleArea() const
{
    const auto area = ScreenArea(CullMarginPixels);
    return view_.ToWorld(QRectF(QPointF(area.x1, area.y1), QPointF(area.x2, area.y2)));
}

sim::geometry::Box SheetPainter::ScreenArea(double margin) const
{
    // The false marks the box as not empty; its corners are given directly instead of being added
    // one by one.
    return Grown({exposed_.left(), exposed_.top(), exposed_.right(), exposed_.bottom(), false},
                 margin);
}

QRectF SelectionMarkAround(const QRectF& box)
{
    // The highlight's margin, half a handle, and a pixel for antialiasing.
    constexpr double Reach = SelectionMarginPixels + HandlePixels / 2.0 + 1.0;
    // That is 4 + 3 + 1 = 8 pixels on each side: a box from 100 to 200 gives 92 to 208. It has to
    // change together with the sizes PaintSelection uses.
    return box.adjusted(-Reach, -Reach, Reach, Reach);
}

} // namespace ct380::pfd
