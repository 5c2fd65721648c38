// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause
#include "demo_host_fixture.h"

#include "pfd-host/sheet_export.h"
#include "pfd-host/sheet_print.h"
#include "sim/engine/sim_drawing.h"
#include "sim/engine/sim_text_box.h"
#include "sim/sim_host.h"
#include <CT380DUDeveviduze/host/com_error.h>

#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>

namespace ct380::testing {
namespace {

// Exports and prints a sheet, then reads the result back as pixels to check its size, and the
// place and colour of a known green box. The fixture adds the box to the example and keeps its
// centre and the sheet's size in metres. PNG, SVG and PDF are each turned into a raster and go
// through the same check, while a printed page is only searched for green. The PDF cases run the
// poppler tools pdfinfo and pdftoppm, which must be installed. The batch test needs no fixture, as
// it starts the program as a process of its own.
constexpr int DotsPerInch = 40;
// An inch is 0.0254 m, so this is about 1574.8: a sheet 0.4 m wide becomes 629.92 dots, rounded up
// to 630 pixels.
constexpr double DotsPerMetre = DotsPerInch / 0.0254;
// Pure green in the engine's colour order (0x00BBGGRR).
constexpr std::int32_t EngineGreen = 0x00ff00;

// The example with a green box at a known place of the sheet, exported into a folder.
class SheetExportTest : public DemoHostFixture {
protected:
    SheetExportTest()
    {
        Open({});
        auto& drawing = host().Engine().ActiveSimDrawing();
        // The text is empty and the border is off, so nothing but the fill colour can lie at the
        // centre of the box.
        auto box = drawing.Add<sim::SimTextBox>(sim::geometry::Point2{0.1, 0.1}, QString());
        box->SetWidth(0.03);
        box->SetHeight(0.02);
        box->SetFill(true);
        box->SetFillColor(EngineGreen);
        box->SetBorder(false);
        // The centre comes from the extent the engine reports, so the test does not depend on
        // which corner the insertion point is.
        const auto extent = box->Extent();
        boxCentre_ = {(extent.x1 + extent.x2) / 2.0, (extent.y1 + extent.y2) / 2.0};
        sheet_ = pfd::ActiveSheetSize(host());
    }

    // The extension of the name chooses the format. A refused export throws ComError, which fails
    // the calling test.
    QString Export(const char* name)
    {
        const QString path = folder_.filePath(QString::fromLatin1(name));
        pfd::ExportSheet(host(), canvas().Pictures(), path, DotsPerInch);
        return path;
    }
    // The pixel of a raster of the whole sheet at which a point of the sheet lies.
    QPoint PixelOf(sim::geometry::Point2 at, const QImage& raster) const
    {
        // Sheet y grows upwards and image y downwards, hence the 1.0 minus. On a sheet of 0.4 by
        // 0.3 and a raster of 630 by 473, the point (0.1, 0.1) lies at pixel (157, 315).
        return {int(at.x / sheet_.width() * raster.width()),
                int((1.0 - at.y / sheet_.height()) * raster.height())};
    }
    // Rounded up, so that a part of a pixel at the edge still gets a whole one.
    QSize ExpectedPixels() const
    {
        return {int(std::ceil(sheet_.width() * DotsPerMetre)),
                int(std::ceil(sheet_.height() * DotsPerMetre))};
    }
    // The fatal check on a null raster leaves only this helper, but it comes before any pixel is
    // read.
    void ExpectTheBoxWhereItIs(const QImage& raster)
    {
        ASSERT_FALSE(raster.isNull());
        EXPECT_EQ(QColor(raster.pixel(PixelOf(boxCentre_, raster))), QColor(Qt::green));
        // The paper's far corner, where the example has nothing.
        EXPECT_EQ(QColor(raster.pixel(PixelOf({sheet_.width() * 0.995, 0.002}, raster))),
                  QColor(Qt::white));
    }

    QTemporaryDir folder_;
    sim::geometry::Point2 boxCentre_;
    QSizeF sheet_;
};

TEST_F(SheetExportTest, APngIsTheWholeSheetAtTheResolutionAskedFor)
{
    const QImage png(Export("sheet.png"));
    EXPECT_EQ(png.size(), ExpectedPixels());
    // An image holds its dots per metre as a whole number, so the fraction of 1574.8 is lost and a
    // tolerance is needed.
    EXPECT_NEAR(png.dotsPerMeterX(), DotsPerMetre, 1.0);
    ExpectTheBoxWhereItIs(png);
}

TEST_F(SheetExportTest, AnSvgIsTheSheetAtItsSizeAndDrawsAsThePngDoes)
{
    QSvgRenderer svg(Export("sheet.svg"));
    ASSERT_TRUE(svg.isValid());
    // A CSS pixel is 1/96 inch, so a width of 0.4 m is about 1512 of them.
    const QSizeF cssPixels = sheet_ * (96.0 / 0.0254);
    EXPECT_NEAR(svg.viewBoxF().width(), cssPixels.width(), 1.0);
    EXPECT_NEAR(svg.viewBoxF().height(), cssPixels.height(), 1.0);
    QImage raster(ExpectedPixels(), QImage::Format_ARGB32);
    // A new QImage has undefined contents, and the check of the far corner expects white paper.
    raster.fill(Qt::white);
    QPainter painter(&raster);
    svg.render(&painter);
    // Painting has to be finished before the pixels are read.
    painter.end();
    ExpectTheBoxWhereItIs(raster);
}

TEST_F(SheetExportTest, APdfIsOnePageOfTheSheetsSizeAndDrawsAsThePngDoes)
{
    const QString pdf = Export("sheet.pdf");
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    // Also false when the tool could not be started at all.
    ASSERT_TRUE(info.waitForFinished()) << "pdfinfo (poppler-utils) is needed";
    const QString facts = QString::fromUtf8(info.readAllStandardOutput());
    // The line end after the 1 keeps a count such as 10 or 12 from matching.
    EXPECT_TRUE(facts.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))))
        << facts.toStdString();
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts")).match(facts);
    ASSERT_TRUE(size.hasMatch()) << facts.toStdString();
    // PDF sizes are in points of 1/72 inch, so 0.4 m is about 1134 points.
    constexpr double PointsPerMetre = 72.0 / 0.0254;
    EXPECT_NEAR(size.captured(1).toDouble(), sheet_.width() * PointsPerMetre, 1.0);
    EXPECT_NEAR(size.captured(2).toDouble(), sheet_.height() * PointsPerMetre, 1.0);

    QProcess raster;
    const QString stem = folder_.filePath(QStringLiteral("page"));
    // With -singlefile the tool adds no page number to the name, so the picture is found at the
    // stem plus ".png".
    raster.start(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-r"), QString::number(DotsPerInch), QStringLiteral("-png"),
                  QStringLiteral("-singlefile"), pdf, stem});
    ASSERT_TRUE(raster.waitForFinished());
    ExpectTheBoxWhereItIs(QImage(stem + QStringLiteral(".png")));
}

// A printer that writes a PDF stands for a real one: the sheet fits the page in its orientation.
TEST_F(SheetExportTest, PrintingPutsTheWholeSheetOnOnePageTurnedLikeTheSheet)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = folder_.filePath(QStringLiteral("printed.pdf"));
    printer.setOutputFileName(pdf);
    // The orientation is set before printing starts, as the page is laid out from it.
    pfd::SetPageOrientationForSheet(printer, host());
    EXPECT_EQ(printer.pageLayout().orientation(),
              sheet_.width() > sheet_.height() ? QPageLayout::Landscape : QPageLayout::Portrait);
    pfd::PrintSheet(printer, host(), canvas().Pictures());
    QProcess raster;
    const QString stem = folder_.filePath(QStringLiteral("printed"));
    raster.start(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-r"), QString::number(DotsPerInch), QStringLiteral("-png"),
                  QStringLiteral("-singlefile"), pdf, stem});
    ASSERT_TRUE(raster.waitForFinished());
    const QImage page(stem + QStringLiteral(".png"));
    ASSERT_FALSE(page.isNull());
    // Somewhere on the page is the green box.
    bool green = false;
    // Fitting to the paper scales and moves the box, so its exact pixel is not known here. Both
    // loops stop at the first green one.
    for (int y = 0; y < page.height() && !green; ++y)
        for (int x = 0; x < page.width() && !green; ++x)
            green = QColor(page.pixel(x, y)) == QColor(Qt::green);
    EXPECT_TRUE(green);
}

TEST_F(SheetExportTest, WhatCannotBeWrittenIsRefusedNamingTheFileAndLeavesNoFile)
{
    // One path has a format that is not supported. The other two have a good format but a folder
    // that does not exist, once for a picture and once for a PDF.
    for (const QString& path : {folder_.filePath(QStringLiteral("sheet.gif")),
                                folder_.filePath(QStringLiteral("missing/sheet.png")),
                                folder_.filePath(QStringLiteral("missing/sheet.pdf"))}) {
        SCOPED_TRACE(path.toStdString());
        try {
            pfd::ExportSheet(host(), canvas().Pictures(), path, DotsPerInch);
            // Reached only when nothing was thrown; it records the failure and lets the remaining
            // paths be tried.
            ADD_FAILURE() << "exported";
        } catch (const ComError& error) {
            EXPECT_TRUE(error.Description().contains(QFileInfo(path).fileName()));
        }
        EXPECT_FALSE(QFileInfo::exists(path));
    }
    // A resolution that would make a picture too large to hold.
    EXPECT_THROW(pfd::ExportSheet(host(), canvas().Pictures(),
                                  folder_.filePath(QStringLiteral("huge.png")), 100000),
                 ComError);
}

// The program writes the file with no display to show a window on.
TEST(BatchExportTest, TheProgramExportsADiagramFileWithoutADisplay)
{
    const QTemporaryDir folder;
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The platform variable goes as well as the two displays; otherwise the program could inherit
    // a setting from the test run and not have to manage by itself.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    program.setProcessEnvironment(environment);
    const QString out = folder.filePath(QStringLiteral("sheet.png"));
    const QString diagram = SampleFiles().front().path;
    program.start(QStringLiteral(PFD_HOST_PROGRAM),
                  {QStringLiteral("--export"), out, QStringLiteral("--resolution"),
                   QStringLiteral("20"), diagram});
    ASSERT_TRUE(program.waitForFinished());
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    EXPECT_FALSE(QImage(out).isNull());

    // The same process object runs again with the same environment. An unsupported format must end
    // with exit code 1 and name the file on standard error.
    program.start(
        QStringLiteral(PFD_HOST_PROGRAM),
        {QStringLiteral("--export"), folder.filePath(QStringLiteral("sheet.bmp")), diagram});
    ASSERT_TRUE(program.waitForFinished());
    EXPECT_EQ(program.exitCode(), 1);
    EXPECT_TRUE(program.readAllStandardError().contains("sheet.bmp"));
}

} // namespace
} // namespace ct380::testing
