// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "demo_host_fixture.h"

#include "kit/command_button.h"
#include "kit/form.h"
#include "kit/text_box.h"
#include "pfd-host/main_window.h"
#include "sim/engine/sim_drawing.h"
#include "sim/engine/sim_line.h"
#include "sim/engine/sim_sheet.h"
#include "watermark/new_watermark.h"
#include <CT380DUDeveviduze/runtime/running_objects.h>

#include <QAction>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

namespace ct380::testing {
namespace {

// Runs the watermark tool from the main window and checks what the canvas then paints. One test
// works the tool's form with a queued script and afterwards asks the active sheet which picture it
// carries. The other adds a red picture directly and compares drawings pixel by pixel, with the
// watermark absent, shown and hidden. Both need a drawing to be active before the tool is given a
// sheet.
const QString kHostName = QStringLiteral("CorvaneTevloPFD.Application");

// Looked up at each call, so it gives the sheet that is active at that moment.
Ref<Sheet> ActiveSheetOf(sim::SimHost& host)
{
    return Ref<Sheet>(host.Engine().ActiveSimDrawing().ActiveSheetPtr());
}

class ToolsWatermark : public SimFixture {};

TEST_F(ToolsWatermark, OpensTheTestFormOnTheActiveSheetWithTheSamplePicture)
{
    auto window = std::make_unique<pfd::MainWindow>(host());
    window->NewExample();
    EXPECT_TRUE(FindRunningObject(kHostName).Is(Ref<HostApplication>(host().HostPtr())))
        << "the window registers its host while it runs";

    QString shownPath;
    // Queued before the action is triggered, because the form is opened and closed within
    // trigger(). The path is captured by reference and is filled in by the time trigger() returns.
    ui().QueueScript([&](Form& form) {
        shownPath = form.Controls().Item(QStringLiteral("txtAdd")).Text();
        // The cast to a reference throws if the control is not a button, so a changed form fails
        // here.
        dynamic_cast<CommandButton&>(form.Controls().Item(QStringLiteral("cmdAdd"))).Press();
        dynamic_cast<CommandButton&>(form.Controls().Item(QStringLiteral("cmdExit"))).Press();
    });
    window->findChild<QAction*>(QStringLiteral("WatermarkAction"))->trigger();

    EXPECT_TRUE(shownPath.endsWith(QStringLiteral("samples/preliminary-watermark.png")));
    EXPECT_TRUE(QFileInfo(shownPath).isAbsolute() && QFileInfo(shownPath).isFile());
    // Asked after the form has closed, which shows that the picture stays with the sheet.
    EXPECT_EQ(NewWatermark()->CurrentWatermark(ActiveSheetOf(host())), shownPath);
    EXPECT_TRUE(reports().empty());
    window.reset();
    EXPECT_FALSE(FindRunningObject(kHostName));
}

// A short line across the middle of an empty sheet, and a red watermark larger than it.
class CanvasWatermark : public DemoHostFixture {
protected:
    static constexpr double LineHalfLength = 0.1;

    CanvasWatermark()
    {
        QImage red(1920, 960, QImage::Format_RGB32);
        red.fill(Qt::red);
        picture = folder.filePath(QStringLiteral("red.png"));
        // Not a fatal assertion, since those return from the function and cannot be used in a
        // constructor.
        EXPECT_TRUE(red.save(picture));
        Open({QStringLiteral("empty"), QString()});
        // Replaces the drawing that was opened, so the canvas has to be told to follow the new one
        // before anything is drawn.
        document().NewEmpty();
        canvas().FollowActiveDrawing();
        auto& drawing = host().Engine().ActiveSimDrawing();
        const auto& setup = drawing.ActiveSimSheet().Setup();
        const sim::geometry::Point2 centre{setup.SheetWidth() / 2, setup.SheetHeight() / 2};
        drawing.Add<sim::SimLine>(sim::geometry::Point2{centre.x - LineHalfLength, centre.y},
                                  sim::geometry::Point2{centre.x + LineHalfLength, centre.y});
        // Comes after the line is added, so that the view is fitted to the finished sheet.
        canvas().RequestFit();
    }

    static bool IsWatermarkRed(QRgb pixel)
    {
        // The limits leave room for blended edges: (230, 60, 60) counts as red, while paper white
        // fails on green and blue.
        return qRed(pixel) > 200 && qGreen(pixel) < 100 && qBlue(pixel) < 100;
    }

    // Where the watermark shows; empty when nowhere.
    static QRect RedArea(const QImage& image)
    {
        // Starts as a null rectangle, which a union ignores. Red at (10, 5) and (12, 7) gives a 3
        // by 3 area from (10, 5).
        QRect area;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (IsWatermarkRed(image.pixel(x, y)))
                    area |= QRect(x, y, 1, 1);
        return area;
    }

    // Pixels of the line: neither paper white nor watermark red.
    static int LinePixels(const QImage& image, const QRect& area)
    {
        int count = 0;
        // The bottom and right of a QRect are its last row and column, hence <= in both loops.
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (qRed(image.pixel(x, y)) < 200)
                    ++count;
        return count;
    }

    QTemporaryDir folder;
    QString picture;
};

TEST_F(CanvasWatermark, TheWatermarkIsPaintedBehindTheDiagramAndLeftOutWhenHidden)
{
    // Drawn before the watermark is added, as the reference for both comparisons below.
    const QImage without = Draw();
    ASSERT_EQ(NewWatermark()->AddWatermark(ActiveSheetOf(host()), picture), 0);
    const QImage with = Draw();

    const QRect area = RedArea(with);
    ASSERT_FALSE(area.isEmpty()) << "the watermark shows";
    const int linePixels = LinePixels(without, area);
    EXPECT_GT(linePixels, 20) << "the line runs through the watermark";
    // A tenth is allowed for edges that blend with red and not white: 200 line pixels may become
    // 180 to 220. A watermark in front would cover the line and bring the count close to zero.
    EXPECT_NEAR(LinePixels(with, area), linePixels, linePixels / 10) << "the line is in front";

    NewWatermark()->SetVisible(ActiveSheetOf(host()), false);
    // Hiding must restore the first drawing exactly, without a single differing pixel.
    EXPECT_EQ(DifferingPixels(Draw(), without), 0);
    EXPECT_TRUE(reports().empty());
}

} // namespace
} // namespace ct380::testing
