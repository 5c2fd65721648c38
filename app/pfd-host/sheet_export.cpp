// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause
#include "pfd-host/sheet_export.h"

#include "pfd-host/app_identity.h"
#include "pfd-host/sheet_index.h"
#include "pfd-host/sheet_painter.h"
#include "pfd-host/view_transform.h"
#include "sim/engine/sim_drawing.h"
#include "sim/engine/sim_sheet.h"
#include "sim/engine/sim_sheet_setup.h"
#include "sim/fault_injection.h"
#include "sim/sim_host.h"
#include <CT380DUDeveviduze/host/com_error.h>
#include <CT380DUDeveviduze/host/error_numbers.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>

namespace ct380::pfd {
namespace {

// Writes the active sheet to a PNG, SVG or PDF file, choosing the writer by the file's suffix.
// Each writer sizes its own paint device from the sheet's metres, then hands a painter and a
// target rectangle to the one shared routine that fits and draws the sheet. Output goes through a
// QSaveFile that is committed last, after the painter is gone, so a failure on the way leaves an
// existing file as it was. Failures found here are raised as a ComError naming the path.
constexpr double MetresPerInch = 0.0254;
constexpr double MillimetresPerMetre = 1000.0;
// An SVG's user units are CSS pixels.
constexpr int SvgDotsPerInch = 96;
// Vector output keeps positions to a few micrometres.
constexpr int PdfDotsPerInch = 1200;
// A PNG larger than this on either side is refused rather than allocated.
constexpr int LargestPngSide = 20000;

// Does not return, so callers need no branch of their own after a failed check.
[[noreturn]] void RaiseExportError(const QString& path, const QString& reason)
{
    throw ComError(
        error_number::PathFileAccess,
        QCoreApplication::translate("SheetExport", "The sheet could not be exported to %1: %2.")
            .arg(QDir::toNativeSeparators(path), reason),
        QString::fromLatin1(DisplayName));
}

// Opens the file for a picture written in full before it replaces the one there.
void Open(QSaveFile& file)
{
    if (!file.open(QIODevice::WriteOnly))
        RaiseExportError(file.fileName(), file.errorString());
}

// Until this succeeds the data sits in a temporary file, and a QSaveFile destroyed without it
// discards that file. An earlier failed write makes the commit fail too, so it surfaces here.
void Commit(QSaveFile& file)
{
    if (!file.commit())
        RaiseExportError(file.fileName(), file.errorString());
}

void ExportPng(sim::SimHost& host, PictureCache& pictures, const QString& path, int dotsPerInch)
{
    if (dotsPerInch <= 0)
        RaiseExportError(
            path, QCoreApplication::translate(
                      "SheetExport", "the resolution must be a positive number of dots per inch"));
    const QSizeF sheet = ActiveSheetSize(host);
    const double dotsPerMetre = dotsPerInch / MetresPerInch;
    // Rounding up keeps a partly covered last pixel: paper of 0.210 by 0.297 m at 150 dots per
    // inch has 5905.5 dots per metre, which gives 1241 by 1754 pixels.
    const double width = std::ceil(sheet.width() * dotsPerMetre);
    const double height = std::ceil(sheet.height() * dotsPerMetre);
    // Tested as doubles before the conversion to int, and phrased as a negation so that a NaN size
    // is refused as well.
    if (!(width >= 1.0 && height >= 1.0 && width <= LargestPngSide && height <= LargestPngSide))
        RaiseExportError(
            path, QCoreApplication::translate(
                      "SheetExport", "at %1 dots per inch the picture would be %2 by %3 pixels")
                      .arg(dotsPerInch)
                      .arg(width)
                      .arg(height));
    QImage image(int(width), int(height), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        RaiseExportError(path, QCoreApplication::translate(
                                   "SheetExport", "there is not enough memory for the picture"));
    image.setDotsPerMeterX(int(std::lround(dotsPerMetre)));
    image.setDotsPerMeterY(int(std::lround(dotsPerMetre)));
    image.fill(Qt::white);
    {
        // The inner block ends the painter before the image is saved.
        QPainter painter(&image);
        PaintWholeSheet(painter, QRectF(QPointF(), QSizeF(image.size())), host, pictures);
    }
    QSaveFile file(path);
    Open(file);
    if (!image.save(&file, "PNG"))
        RaiseExportError(path, file.errorString());
    Commit(file);
}

void ExportSvg(sim::SimHost& host, PictureCache& pictures, const QString& path)
{
    const QSizeF size = ActiveSheetSize(host) * (SvgDotsPerInch / MetresPerInch);
    QSaveFile file(path);
    Open(file);
    QSvgGenerator svg;
    svg.setOutputDevice(&file);
    svg.setResolution(SvgDotsPerInch);
    // The nominal size is whole pixels while the view box keeps the fraction: 0.210 by 0.297 m is
    // 793.7 by 1122.5 units, with a nominal size of 794 by 1123.
    svg.setSize(size.toSize());
    svg.setViewBox(QRectF(QPointF(), size));
    svg.setTitle(QFileInfo(path).completeBaseName());
    {
        // QSvgGenerator finishes the document when painting ends, so the painter must be gone
        // before the commit.
        QPainter painter(&svg);
        PaintWholeSheet(painter, QRectF(QPointF(), size), host, pictures);
    }
    Commit(file);
}

void ExportPdf(sim::SimHost& host, PictureCache& pictures, const QString& path)
{
    const QSizeF sheet = ActiveSheetSize(host);
    QSaveFile file(path);
    Open(file);
    QPdfWriter pdf(&file);
    // Resolution, page size and margins have to be set before the painter starts the first page.
    pdf.setResolution(PdfDotsPerInch);
    pdf.setPageSize(QPageSize(sheet * MillimetresPerMetre, QPageSize::Millimeter));
    // Without margins, width() and height() below span the whole page.
    pdf.setPageMargins({});
    pdf.setTitle(QFileInfo(path).completeBaseName());
    pdf.setCreator(QString::fromLatin1(DisplayName));
    {
        QPainter painter(&pdf);
        if (!painter.isActive())
            RaiseExportError(
                path, QCoreApplication::translate("SheetExport", "the PDF could not be started"));
        PaintWholeSheet(painter, QRectF(0.0, 0.0, pdf.width(), pdf.height()), host, pictures);
    }
    Commit(file);
}

} // namespace

std::optional<ExportFormat> ExportFormatFor(const QString& path)
{
    // Only the text after the last dot counts, in either case: "plan.1.PNG" is a PNG, and
    // "plan.svg.bak" has no format.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return ExportFormat::Png;
    if (suffix == QLatin1String("svg"))
        return ExportFormat::Svg;
    if (suffix == QLatin1String("pdf"))
        return ExportFormat::Pdf;
    return std::nullopt;
}

QSizeF ActiveSheetSize(sim::SimHost& host)
{
    // Held until the return, so it spans the engine calls below.
    const sim::FaultInjectionPause pause;
    const auto& setup = host.Engine().ActiveSimDrawing().ActiveSimSheet().Setup();
    return {setup.Width(), setup.Height()};
}

void PaintWholeSheet(QPainter& painter, const QRectF& target, sim::SimHost& host,
                     PictureCache& pictures)
{
    const QSizeF sheet = ActiveSheetSize(host);
    // A sheet without area, or of NaN size, draws nothing instead of reaching the divisions below.
    if (!(sheet.width() > 0.0 && sheet.height() > 0.0) || target.isEmpty())
        return;
    // The smaller ratio wins so that both sides fit. For 0.210 by 0.297 m in 1241 by 1754 pixels
    // the ratios are 5909.5 and 5905.7; the second is used, and the sheet is 1240.2 pixels wide.
    const double scale = std::min(target.width() / sheet.width(), target.height() / sheet.height());
    // Looking at the middle of the sheet shares the leftover space equally between opposite sides.
    const ViewTransform view({{sheet.width() / 2.0, sheet.height() / 2.0}, scale}, target.size());
    sim::geometry::Box paper;
    paper.Add(sim::geometry::Point2{0.0, 0.0});
    paper.Add(sim::geometry::Point2{sheet.width(), sheet.height()});
    painter.save();
    // The view is worked out for a target starting at zero, so the painter is moved to the real
    // corner. The save and restore keep this shift and the clip from the caller's later drawing.
    painter.translate(target.topLeft());
    // The paper alone is exposed: around it the page stays as it is, without the desk.
    painter.setClipRect(view.ToScreen(paper), Qt::IntersectClip);
    // A new index for this one painting, apart from whichever one a canvas keeps.
    SheetIndex index;
    SheetPainter(painter, view, view.ToScreen(paper), host, pictures, index).PaintSheet();
    painter.restore();
}

void ExportSheet(sim::SimHost& host, PictureCache& pictures, const QString& path, int dotsPerInch)
{
    // Settled before a file is opened, so an unknown suffix touches nothing on disk. The
    // resolution matters to the PNG alone.
    const auto format = ExportFormatFor(path);
    if (!format)
        RaiseExportError(path, QCoreApplication::translate(
                                   "SheetExport", "the file name must end in .png, .svg or .pdf"));
    switch (*format) {
    case ExportFormat::Png:
        return ExportPng(host, pictures, path, dotsPerInch);
    case ExportFormat::Svg:
        return ExportSvg(host, pictures, path);
    case ExportFormat::Pdf:
        return ExportPdf(host, pictures, path);
    }
}

} // namespace ct380::pfd
