// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

// The canvas draws only what meets the exposed rectangle, from an index of the sheet it keeps in
// step with the drawing; the picture must be the one drawn from scratch.

#include "demo_host_fixture.h"

#include "sim/engine/engine_command_numbers.h"
#include "sim/engine/object_list.h"
#include "sim/engine/sim_circle.h"
#include "sim/engine/sim_drawing.h"
#include "sim/engine/sim_line.h"
#include "sim/engine/sim_rectangle.h"
#include "sim/host/sim_category.h"
#include "sim/host/sim_diagram.h"
#include "sim/host/sim_proxy.h"
#include <CT380DUDeveviduze/host/object_types.h>

#include "pfd-host/view_transform.h"

#include <QPainter>
#include <QTest>

namespace ct380::testing {
namespace {

using sim::geometry::Point2;

// Pixels that differ by more than the antialiasing of a line cut at another place does.
int VisiblyDifferingPixels(const QImage& a, const QImage& b)
{
    constexpr int Tolerance = 8;
    const QImage first = a.convertToFormat(QImage::Format_ARGB32);
    const QImage second = b.convertToFormat(QImage::Format_ARGB32);
    int differing = 0;
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x) {
            const QRgb p = first.pixel(x, y);
            const QRgb q = second.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) > Tolerance ||
                std::abs(qGreen(p) - qGreen(q)) > Tolerance ||
                std::abs(qBlue(p) - qBlue(q)) > Tolerance ||
                std::abs(qAlpha(p) - qAlpha(q)) > Tolerance)
                ++differing;
        }
    }
    return differing;
}

class CanvasCullingTest : public DemoHostFixture {
protected:
    void SetUp() override { Open({QStringLiteral("BuiltInExample"), {}}); }

    sim::SimDrawing& drawing() { return host().Engine().ActiveSimDrawing(); }

    // The picture a new canvas draws of the drawing as it is now, in the same view.
    QImage DrawnAfresh()
    {
        QImage picture;
        {
            pfd::DiagramCanvas fresh(host());
            fresh.resize(CanvasWidth, CanvasHeight);
            picture = fresh.Snapshot();
        }
        canvas().FollowActiveDrawing();
        return picture;
    }

    // The canvas painted a tile at a time, each paint exposing only its tile.
    QImage DrawnInTiles(int columns, int rows)
    {
        QImage picture(canvas().size(), QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        const int width = CanvasWidth / columns;
        const int height = CanvasHeight / rows;
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                const QRect tile(column * width, row * height, width, height);
                canvas().render(&picture, tile.topLeft(), QRegion(tile));
            }
        }
        return picture;
    }
};

TEST_F(CanvasCullingTest, APictureDrawnInTilesIsThePictureDrawnWhole)
{
    EXPECT_EQ(VisiblyDifferingPixels(DrawnInTiles(6, 5), Draw()), 0);
    // Closer in, strokes and clouds run far beyond the tiles.
    host().Engine().RunCommand(sim::engine_command::ZoomIn);
    host().Engine().RunCommand(sim::engine_command::ZoomIn);
    EXPECT_EQ(VisiblyDifferingPixels(DrawnInTiles(6, 5), Draw()), 0);
}

TEST_F(CanvasCullingTest, EditsUndoAndNewObjectsShowOnTheNextPaint)
{
    const auto& objects = drawing().ActiveSimSheet().Objects().Items();
    canvas().Select({objects.back()});
    const QImage before = Draw();
    host().Engine().RunCommand(sim::engine_command::Delete);
    const QImage deleted = Draw();
    EXPECT_GT(DifferingPixels(before, deleted), 0);
    EXPECT_EQ(DifferingPixels(deleted, DrawnAfresh()), 0);

    host().Engine().RunCommand(sim::engine_command::Undo);
    EXPECT_EQ(DifferingPixels(Draw(), before), 0);

    // Built without counting a change, as files and tests build sheets.
    drawing().Add<sim::SimLine>(Point2{0.02, 0.02}, Point2{0.3, 0.2});
    const QImage added = Draw();
    EXPECT_GT(DifferingPixels(before, added), 0);
    EXPECT_EQ(DifferingPixels(added, DrawnAfresh()), 0);
}

// An object of less than a few pixels each way shows as one dark dot at its middle, and like
// any object not at all while its category is hidden.
TEST_F(CanvasCullingTest, ObjectsOfAFewPixelsShowAsDotsThatAHiddenCategoryLeavesOut)
{
    const QImage before = Draw();
    const QString category = QStringLiteral("Specks");
    host().AddCategory(category);
    // Along the top of the canvas, a pixel across.
    const pfd::ViewTransform view(drawing().Window().View(), canvas().size());
    for (int i = 0; i < 10; ++i) {
        const Point2 at = view.ToWorld(QPointF(100.5 + 20 * i, 8.5));
        const auto speck = drawing().Add<sim::SimCircle>(at, view.ToMetres(0.5));
        host().AddProxy(Ref<DrawingObject>(speck),
                        {.kind = object_kind::AnnotationItem, .category = category});
    }
    const QImage dotted = Draw();
    for (int i = 0; i < 10; ++i) {
        const QPoint at(100 + 20 * i, 8);
        EXPECT_EQ(QColor(dotted.pixel(at)), QColor(0x40, 0x40, 0x40)) << at.x();
    }
    EXPECT_EQ(DifferingPixels(dotted, DrawnAfresh()), 0);
    host().ActiveDiagram().FindCategory(category)->Show(false);
    EXPECT_EQ(DifferingPixels(Draw(), before), 0);
}

// While the sheet is dragged it moves as the picture taken when the drag began, with the strips
// it uncovers drawn anew: what shows is what the view dropped there draws.
TEST_F(CanvasCullingTest, APanDragShowsWhatTheViewItLeadsToDraws)
{
    const QImage before = Draw();
    QTest::mousePress(&canvas(), Qt::MiddleButton, {}, QPoint(400, 300));
    QTest::mouseMove(&canvas(), QPoint(470, 260));
    const QImage dragged = Draw();
    EXPECT_GT(DifferingPixels(dragged, before), 0);
    QTest::mouseRelease(&canvas(), Qt::MiddleButton, {}, QPoint(470, 260));
    const QImage dropped = Draw();
    EXPECT_EQ(VisiblyDifferingPixels(dragged, dropped), 0);
}

TEST_F(CanvasCullingTest, TheSelectionIsHighlightedWhereItsObjectIsNow)
{
    const auto line = drawing().Add<sim::SimLine>(Point2{0.02, 0.02}, Point2{0.1, 0.05});
    canvas().Select({line});
    const QImage selected = Draw();
    line->SetEndPoint(0.3, 0.2);
    const QImage moved = Draw();
    EXPECT_GT(DifferingPixels(selected, moved), 0);
    EXPECT_EQ(DifferingPixels(moved, DrawnAfresh()), 0);
}

// Hold clouds far larger than any sheet, seen whole and from up close at one corner, draw in
// bounded time and memory and still show.
TEST_F(CanvasCullingTest, DrawsAHoldCloudOfAnySize)
{
    const QImage without = Draw();
    for (const double width : {1e4, 1e300}) {
        SCOPED_TRACE(width);
        auto cloud = drawing().Add<sim::SimRectangle>(Point2{0.1, 0.1}, width, 0.05, 0.0);
        host().AddHoldCloud(Ref<DrawingObject>(cloud), QStringLiteral("HOLD-%1").arg(width), {},
                            {.category = QStringLiteral("Holds")});
        canvas().RequestFit();
        EXPECT_GT(DifferingPixels(Draw(), without), 0);
        const auto box = cloud->Extent();
        drawing().Window().ShowView({{box.x1, box.y1}, 2.0e6});
        EXPECT_GT(DifferingPixels(Draw(), without), 0);
        drawing().ActiveSimSheet().Objects().Remove(*cloud);
        canvas().RequestFit();
    }
}

} // namespace
} // namespace ct380::testing
