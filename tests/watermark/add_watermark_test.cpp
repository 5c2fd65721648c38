// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "watermark_fixture.h"

#include "sim/engine/engine_errors.h"
#include "sim/engine/sim_attribute_set.h"
#include "sim/engine/sim_attribute_sets.h"
#include "sim/engine/sim_drawing.h"
#include "sim/engine/sim_line.h"
#include "sim/engine/sim_sheet.h"
#include "sim/engine/sim_sheet_setup.h"
#include "support/file_bytes.h"
#include <CT380DUDeveviduze/host/attribute_set.h>
#include <CT380DUDeveviduze/host/object_types.h>

#include <QDir>
#include <QFile>

namespace ct380::testing {
namespace {

// Tests adding a watermark to a sheet of the simulated engine, from linking and centring a picture
// to reporting failures. The constructor draws a line first, so the sheet already has something
// the watermark must go behind. The tests call the service and then check both sides: the frame
// found in the simulated sheet and the service's own answers, such as CurrentWatermark. Where
// adding fails, the returned number is checked together with what reached the host's error
// reporter.
class AddWatermark : public WatermarkFixture {
protected:
    AddWatermark()
    {
        host().Engine().ActiveSimDrawing().Add<sim::SimLine>(sim::geometry::Point2{0, 0},
                                                             sim::geometry::Point2{1, 1});
    }

    double SheetWidth() { return SimSheet().Setup().SheetWidth(); }
    double SheetHeight() { return SimSheet().Setup().SheetHeight(); }
};

TEST_F(AddWatermark, APictureIsLinkedCentredSentToTheBackAndMarked)
{
    // Taken before the call, because the test only asks that the count has risen afterwards.
    const std::int64_t repaintsBefore = DrawingWindowRepaints();
    // The service returns 0 on success and the error's number otherwise.
    ASSERT_EQ(service->AddWatermark(ActiveSheet(), Picture()), 0);

    const auto frame = TheWatermark();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->LinkPath(), Picture());
    const auto& range = frame->Range();
    // The frame takes the picture's own size, pixels times MetresPerPixel, and is not stretched to
    // the sheet.
    EXPECT_DOUBLE_EQ(range.x2 - range.x1, PictureWidthPixels * MetresPerPixel);
    EXPECT_DOUBLE_EQ(range.y2 - range.y1, PictureHeightPixels * MetresPerPixel);
    // The midpoint of the two edges must be the middle of the sheet.
    EXPECT_DOUBLE_EQ((range.x1 + range.x2) / 2, SheetWidth() / 2);
    EXPECT_DOUBLE_EQ((range.y1 + range.y2) / 2, SheetHeight() / 2);
    EXPECT_EQ(frame->ListIndex(), 0u) << "behind the line drawn before it";
    EXPECT_TRUE(frame->IsVisible());
    EXPECT_FALSE(frame->IsSelectable());
    EXPECT_FALSE(frame->BorderShown());
    EXPECT_TRUE(frame->IsPrintable());
    EXPECT_EQ(frame->FrameFormat().StyleCode(), smart_frame_style::NaturalSize);
    // The marker is an attribute set named _Watermark whose Path holds the picture's path as a
    // string. It repeats the link path here, but a watermark that is not linked has no link path
    // to read.
    const auto path =
        frame->Attributes().Find(QStringLiteral("_Watermark"))->Find(QStringLiteral("Path"));
    ASSERT_TRUE(path);
    EXPECT_EQ(path->Type(), attribute_type::String);
    EXPECT_EQ(path->Value().toString(), Picture());

    // Screen updating must be on when the call returns, or the drawing window would stay frozen
    // for the user.
    EXPECT_TRUE(host().Engine().IsScreenUpdating());
    EXPECT_GT(DrawingWindowRepaints(), repaintsBefore);
    EXPECT_EQ(service->CurrentWatermark(ActiveSheet()), Picture());
    EXPECT_TRUE(service->Visible(ActiveSheet()));
    EXPECT_TRUE(reports().empty());
}

TEST_F(AddWatermark, AddingAgainReplacesTheWatermark)
{
    // The same picture under another name, so only the path tells the new watermark from the old
    // one.
    const QString second = FilePath(QStringLiteral("second.png"));
    ASSERT_TRUE(QFile::copy(Picture(), second));
    ASSERT_EQ(service->AddWatermark(ActiveSheet(), Picture()), 0);
    ASSERT_EQ(service->AddWatermark(ActiveSheet(), second), 0);

    // Exactly one frame: the first watermark must be gone, not merely covered.
    EXPECT_EQ(SimSheet().Frames().size(), 1u);
    ASSERT_TRUE(TheWatermark());
    EXPECT_EQ(service->CurrentWatermark(ActiveSheet()), second);
}

// Web and file-transfer addresses and relative names are kept as the watermark's path only;
// drive letters, network paths and absolute paths of this machine are linked.
TEST_F(AddWatermark, OnlyPathsOfThisMachineAreLinked)
{
    QDir(FolderPath()).mkpath(QStringLiteral("server/share"));
    ASSERT_TRUE(QFile::copy(Picture(), FilePath(QStringLiteral("server/share/net.png"))));
    // The test's folder plays both drive C and the network root, so C:\mark.png means mark.png in
    // that folder and \\server\share\net.png means the copy made just above.
    host().Engine().Paths().MapDrive(QLatin1Char('C'), FolderPath());
    host().Engine().Paths().MapNetworkRoot(FolderPath());
    // The address with HTTP in capitals requires the scheme to be recognised whatever its case.
    const struct {
        QString path;
        bool linked;
    } cases[] = {
        {QStringLiteral("http://example.com/mark.png"), false},
        {QStringLiteral("ftp://example.com/mark.png"), false},
        {QStringLiteral("HTTP://example.com/mark.png"), false},
        {QStringLiteral("pictures/mark.png"), false},
        {QStringLiteral("C:\\mark.png"), true},
        {QStringLiteral("\\\\server\\share\\net.png"), true},
        {Picture(), true},
    };
    // The cases share one sheet, so each watermark replaces that of the case before.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        ASSERT_EQ(service->AddWatermark(ActiveSheet(), c.path), 0);
        const auto frame = TheWatermark();
        ASSERT_TRUE(frame);
        // A path that is not linked leaves the frame's link empty, yet CurrentWatermark must still
        // give it back unchanged.
        EXPECT_EQ(frame->LinkPath(), c.linked ? c.path : QString());
        EXPECT_EQ(service->CurrentWatermark(ActiveSheet()), c.path);
        const auto& range = frame->Range();
        // An empty frame keeps the sheet's size, so it is already in place.
        EXPECT_DOUBLE_EQ(range.x2 - range.x1,
                         c.linked ? PictureWidthPixels * MetresPerPixel : SheetWidth());
    }
    EXPECT_TRUE(reports().empty());
}

TEST_F(AddWatermark, APictureLargerThanTheSheetIsCentredOnlyWhereItFits)
{
    const double pictureWidth = PictureWidthPixels * MetresPerPixel;
    const double pictureHeight = PictureHeightPixels * MetresPerPixel;
    // Each axis is judged on its own. On a sheet half as wide as the picture's width w, centring
    // would put the left edge at (w/2 - w)/2 = -w/4, outside the sheet, so x1 must be 0; the
    // height fits into 1.0 and is still centred. The second case turns this round.
    const struct {
        const char* what;
        double sheetWidth, sheetHeight;
        double x1, y1;
    } cases[] = {
        {"too wide", pictureWidth / 2, 1.0, 0.0, (1.0 - pictureHeight) / 2},
        {"too high", 1.0, pictureHeight / 2, (1.0 - pictureWidth) / 2, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto setup = ActiveSheet()->SheetSetup();
        // The sheet is resized before the call, since adding the watermark is what places it.
        setup->SetSheetWidth(c.sheetWidth);
        setup->SetSheetHeight(c.sheetHeight);
        ASSERT_EQ(service->AddWatermark(ActiveSheet(), Picture()), 0);
        const auto frame = TheWatermark();
        ASSERT_TRUE(frame);
        EXPECT_DOUBLE_EQ(frame->Range().x1, c.x1);
        EXPECT_DOUBLE_EQ(frame->Range().y1, c.y1);
    }
}

// The frame made for a picture that cannot be shown is taken away again: left behind without
// its marker, it could never be found or cleared.
TEST_F(AddWatermark, APictureThatCannotBeReadIsReportedAndLeavesNoFrame)
{
    const QString notes = FilePath(QStringLiteral("notes.png"));
    // The file exists and is named like a picture, so it fails when read, not when looked for. A
    // fatal failure inside WriteBytes only leaves WriteBytes; the wrapper makes it end the test as
    // well.
    ASSERT_NO_FATAL_FAILURE(WriteBytes(notes, "not a picture"));
    const struct {
        QString path;
        std::int32_t number;
    } cases[] = {
        {FilePath(QStringLiteral("missing.png")), error_number::FileNotFound},
        {notes, error_number::InvalidFileFormat},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        // Drops the previous case's report, so the count of one below belongs to this case alone.
        host().Reporter().Clear();
        // A good watermark goes in first, so the empty frame list below shows that the old one is
        // gone as well as the frame of the failed attempt.
        ASSERT_EQ(service->AddWatermark(ActiveSheet(), Picture()), 0);
        EXPECT_EQ(service->AddWatermark(ActiveSheet(), c.path), c.number);

        EXPECT_TRUE(SimSheet().Frames().empty());
        // The failing path must turn screen updating back on too.
        EXPECT_TRUE(host().Engine().IsScreenUpdating());
        ASSERT_EQ(reports().size(), 1u);
        const auto& report = reports().front();
        // The brackets name the step that failed, here the linking of the picture.
        EXPECT_EQ(report.procedure, QStringLiteral("WaterMark::AddWatermark(Create link)"));
        EXPECT_EQ(report.number, c.number);
        // The description must name the path, so a user can tell which picture was meant.
        EXPECT_TRUE(report.description.contains(c.path)) << report.description.toStdString();
        EXPECT_EQ(report.style, 48);
        EXPECT_EQ(report.reserved1, 0);
        EXPECT_EQ(report.reserved2, 0);
    }
}

// Nothing leaves the service: without a sheet the failure of its first step is reported and
// its number returned.
TEST_F(AddWatermark, WithoutASheetTheFirstStepFails)
{
    EXPECT_EQ(service->AddWatermark(nullptr, Picture()), error_number::ObjectVariableNotSet);
    // One report and no more, with empty brackets where the failed link above had its step's name.
    EXPECT_EQ(ReportedProcedures(), QStringList{QStringLiteral("WaterMark::AddWatermark()")});
}

} // namespace
} // namespace ct380::testing
