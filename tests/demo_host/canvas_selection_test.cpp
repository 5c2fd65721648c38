// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "demo_host_fixture.h"

#include "pfd-host/scene_facts.h"
#include "pfd-host/view_transform.h"
#include "sim/engine/engine_command_numbers.h"
#include "sim/engine/object_list.h"
#include "sim/engine/sim_drawing.h"
#include "sim/host/sim_proxy.h"

#include <QPaintEvent>
#include <QSignalSpy>
#include <QTest>

#include <functional>

namespace ct380::testing {
namespace {

// Drives the canvas with the mouse and the keyboard over the built-in example, shown offscreen.
class CanvasSelectionTest : public DemoHostFixture {
protected:
    // A fatal failure in here keeps the test body from running, so no test sends events to a
    // canvas that never came up.
    void SetUp() override
    {
        Open({QStringLiteral("BuiltInExample"), {}});
        // Only a visible widget is given paint events by the event loop, and the repaint test
        // counts on those.
        canvas().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&canvas()));
    }
    void TearDown() override { canvas().hide(); }

    sim::SimDrawing& drawing() { return host().Engine().ActiveSimDrawing(); }
    // Asks the active drawing again on each call, so a check made after a click reads the
    // selection as that click left it.
    const std::vector<Ref<DrawingObject>>& selected() { return drawing().Selection().Objects(); }

    // The object of the active sheet that represents the item with this tag.
    std::shared_ptr<sim::SimDrawingObject> Tagged(const QString& tag)
    {
        // The first proxy with the tag wins. A tag that no proxy carries records a test failure
        // and yields null.
        for (const auto& proxy : host().ActiveDiagram().Proxies()) {
            if (proxy->Details().itemTag == tag)
                return std::dynamic_pointer_cast<sim::SimDrawingObject>(
                    proxy->SimGraphic().shared());
        }
        ADD_FAILURE() << "no item tagged " << tag.toStdString();
        return nullptr;
    }
    // Computed in the view of the moment, so a point taken before a zoom or a pan has to be asked
    // for again afterwards. The tag must exist, as the result of Tagged is dereferenced.
    QPoint At(const QString& tag) { return canvas().ScreenPointOf(*Tagged(tag)); }
    bool IsSelected(const QString& tag)
    {
        return drawing().Selection().Contains(Tagged(tag).get());
    }
};

TEST_F(CanvasSelectionTest, AClickSelectsTheObjectUnderThePointerAndNothingElse)
{
    QTest::mouseClick(&canvas(), Qt::LeftButton, {}, At(QStringLiteral("P-101")));
    // A size of one together with the check that follows proves that the pump is selected and that
    // nothing else is.
    ASSERT_EQ(selected().size(), 1u);
    EXPECT_TRUE(IsSelected(QStringLiteral("P-101")));

    // Without Shift the second click replaces the selection, so the size stays at one instead of
    // growing to two.
    QTest::mouseClick(&canvas(), Qt::LeftButton, {}, At(QStringLiteral("V-101")));
    ASSERT_EQ(selected().size(), 1u);
    EXPECT_TRUE(IsSelected(QStringLiteral("V-101")));
}

TEST_F(CanvasSelectionTest, ShiftClickAddsAndRemovesOneObject)
{
    QTest::mouseClick(&canvas(), Qt::LeftButton, {}, At(QStringLiteral("P-101")));
    QTest::mouseClick(&canvas(), Qt::LeftButton, Qt::ShiftModifier, At(QStringLiteral("E-101")));
    EXPECT_EQ(selected().size(), 2u);
    EXPECT_TRUE(IsSelected(QStringLiteral("P-101")));
    EXPECT_TRUE(IsSelected(QStringLiteral("E-101")));

    // The same Shift click on an object already selected takes it out and leaves the other one
    // alone.
    QTest::mouseClick(&canvas(), Qt::LeftButton, Qt::ShiftModifier, At(QStringLiteral("P-101")));
    ASSERT_EQ(selected().size(), 1u);
    EXPECT_TRUE(IsSelected(QStringLiteral("E-101")));
}

TEST_F(CanvasSelectionTest, AClickOnEmptyPaperClearsTheSelection)
{
    QTest::mouseClick(&canvas(), Qt::LeftButton, {}, At(QStringLiteral("P-101")));
    ASSERT_EQ(selected().size(), 1u);
    // A point this close to the canvas corner is taken to lie clear of every object.
    QTest::mouseClick(&canvas(), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_TRUE(selected().empty());
}

TEST_F(CanvasSelectionTest, ARubberBandSelectsWhatLiesWhollyInsideIt)
{
    // From beyond the vessel to just past the pump: both symbols, not the pipe that runs on.
    const QPoint vessel = At(QStringLiteral("V-101"));
    const QPoint pump = At(QStringLiteral("P-101"));
    // Screen points mark one spot of a symbol, so the band is widened by 40 pixels on one side and
    // 30 on the other to take in the whole of both symbols.
    const QPoint from(vessel.x() - 40, vessel.y() - 40);
    const QPoint to(pump.x() + 30, pump.y() + 30);
    QTest::mousePress(&canvas(), Qt::LeftButton, {}, from);
    // The pointer travels in two moves, halfway and then to the end, so the band is also resized
    // once while it is already up.
    QTest::mouseMove(&canvas(), (from + to) / 2);
    QTest::mouseMove(&canvas(), to);
    QTest::mouseRelease(&canvas(), Qt::LeftButton, {}, to);
    EXPECT_TRUE(IsSelected(QStringLiteral("V-101")));
    EXPECT_TRUE(IsSelected(QStringLiteral("P-101")));
    EXPECT_FALSE(IsSelected(QStringLiteral("P-1001")));
    EXPECT_FALSE(IsSelected(QStringLiteral("E-101")));
}

TEST_F(CanvasSelectionTest, ItemsOfAHiddenCategoryCannotBePicked)
{
    // The draft note is in "_Notes", which the example keeps hidden.
    std::shared_ptr<sim::SimDrawingObject> note;
    for (const auto& proxy : host().ActiveDiagram().Proxies()) {
        if (proxy->Details().category == QLatin1String("_Notes"))
            note = std::dynamic_pointer_cast<sim::SimDrawingObject>(proxy->SimGraphic().shared());
    }
    // Without these two checks the test could pass for the wrong reason: a missing note, or one
    // that is shown and was merely missed by the click.
    ASSERT_TRUE(note);
    ASSERT_FALSE(host().IsShown(*note));
    QTest::mouseClick(&canvas(), Qt::LeftButton, {}, canvas().ScreenPointOf(*note));
    EXPECT_TRUE(selected().empty());
}

TEST_F(CanvasSelectionTest, TheEnginesViewCommandsMoveTheCanvas)
{
    const QPoint before = At(QStringLiteral("E-101"));
    host().Engine().RunCommand(sim::engine_command::ZoomIn);
    const QPoint zoomed = At(QStringLiteral("E-101"));
    const QPoint middle = canvas().rect().center();
    // Twice the scale about the middle: every point moves twice as far from it.
    EXPECT_NEAR(zoomed.x() - middle.x(), 2 * (before.x() - middle.x()), 2);
    // Screen points are whole pixels, and an error of half a pixel in the first point becomes a
    // whole one at twice the scale, hence the tolerance of two.
    EXPECT_NEAR(zoomed.y() - middle.y(), 2 * (before.y() - middle.y()), 2);
    // Going back restores the earlier view itself instead of computing a new one, so the point
    // must match exactly, with no tolerance.
    host().Engine().RunCommand(sim::engine_command::ZoomPrevious);
    EXPECT_EQ(At(QStringLiteral("E-101")), before);
}

TEST_F(CanvasSelectionTest, KeysAndTheWheelChangeTheEnginesView)
{
    // A copy, not a reference: the later checks compare the changing view with the one the canvas
    // opened in.
    const sim::ViewState fitted = drawing().Window().View();
    QTest::keyClick(&canvas(), Qt::Key_Plus);
    EXPECT_DOUBLE_EQ(drawing().Window().View().pixelsPerMetre, 2.0 * fitted.pixelsPerMetre);
    // Fitting has to lead back to the very view the example opened with, scale and centre both.
    QTest::keyClick(&canvas(), Qt::Key_F);
    EXPECT_EQ(drawing().Window().View(), fitted);

    QTest::keyClick(&canvas(), Qt::Key_Right);
    EXPECT_GT(drawing().Window().View().centre.x, fitted.centre.x);
    EXPECT_DOUBLE_EQ(drawing().Window().View().centre.y, fitted.centre.y);

    // Ctrl+wheel zooms about the pointer: the point under it stays where it is.
    const QPoint pointer = At(QStringLiteral("V-101"));
    // An angle delta of 120 is one notch of an ordinary wheel, turned away from the user.
    QWheelEvent wheel(pointer, canvas().mapToGlobal(pointer), {}, {0, 120}, Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    // Read after the key presses, so the comparison shows the effect of the wheel alone.
    const double scale = drawing().Window().View().pixelsPerMetre;
    QApplication::sendEvent(&canvas(), &wheel);
    EXPECT_GT(drawing().Window().View().pixelsPerMetre, scale);
    EXPECT_NEAR(At(QStringLiteral("V-101")).x(), pointer.x(), 2);
    EXPECT_NEAR(At(QStringLiteral("V-101")).y(), pointer.y(), 2);
}

// Collects the area of every paint a widget gets.
class PaintedArea final : public QObject {
public:
    // Grows with every paint until the test empties it.
    QRegion area;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The type is tested first because only a paint event may be cast to QPaintEvent.
        // Returning false afterwards lets the widget paint as usual.
        if (event->type() == QEvent::Paint)
            area += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

// A selection change or a rubber band repaints only part of the canvas, and that part holds
// every pixel the change alters.
TEST_F(CanvasSelectionTest, PickingRepaintsEveryPixelItChangesAndNoMore)
{
    const QPoint vessel = At(QStringLiteral("V-101"));
    const QPoint pump = At(QStringLiteral("P-101"));
    const QPoint from(vessel.x() - 40, vessel.y() - 40);
    const QPoint to(pump.x() + 30, pump.y() + 30);
    // The steps depend on their order, each starting from what the one before left. The pump is
    // selected, the vessel replaces it, and Shift adds the pump again. The button then stays down
    // from "band pressed" until "band released", and the last step needs a selection to clear.
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"click", [&] { QTest::mouseClick(&canvas(), Qt::LeftButton, {}, pump); }},
        {"click another", [&] { QTest::mouseClick(&canvas(), Qt::LeftButton, {}, vessel); }},
        {"shift-click",
         [&] { QTest::mouseClick(&canvas(), Qt::LeftButton, Qt::ShiftModifier, pump); }},
        {"band pressed", [&] { QTest::mousePress(&canvas(), Qt::LeftButton, {}, from); }},
        {"band drawn", [&] { QTest::mouseMove(&canvas(), (from + to) / 2); }},
        {"band grown", [&] { QTest::mouseMove(&canvas(), to); }},
        {"band released", [&] { QTest::mouseRelease(&canvas(), Qt::LeftButton, {}, to); }},
        {"cleared", [&] { canvas().Select({}); }},
    };
    PaintedArea painted;
    canvas().installEventFilter(&painted);
    for (const auto& [name, step] : steps) {
        SCOPED_TRACE(name);
        // Delivers paints still pending from the step before, so they are not counted for this
        // one.
        QApplication::processEvents();
        const QImage before = Draw();
        // Emptied after the first Draw and copied before the second, so that painting done by Draw
        // itself never counts as a repaint of the step.
        painted.area = {};
        step();
        // An update only queues a paint, so the event loop has to run before the area is read.
        QApplication::processEvents();
        const QRegion repainted = painted.area;
        const QImage after = Draw();
        int outside = 0;
        // Counts pixels that changed without being repainted. On screen such a pixel would keep
        // its old colour, although a full drawing shows the new one.
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x)
                if (before.pixel(x, y) != after.pixel(x, y) && !repainted.contains({x, y}))
                    ++outside;
        EXPECT_EQ(outside, 0);
        // Guards the other side: repainting the whole canvas would pass the count above trivially.
        // A step that repaints nothing passes here too, as its bounding rectangle is empty.
        EXPECT_NE(repainted.boundingRect(), canvas().rect());
    }
    canvas().removeEventFilter(&painted);
}

TEST_F(CanvasSelectionTest, TheEnginesWindowIsAsLargeAsTheCanvas)
{
    canvas().resize(700, 500);
    // Checked without running the event loop, so the engine must have the new size by the time
    // resize returns.
    EXPECT_DOUBLE_EQ(drawing().Window().PixelWidth(), 700.0);
    EXPECT_DOUBLE_EQ(drawing().Window().PixelHeight(), 500.0);
}

} // namespace
} // namespace ct380::testing
