// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause
#include "pfd-host/sheet_print.h"

#include "pfd-host/app_identity.h"
#include "pfd-host/sheet_export.h"
#include <CT380DUDeveviduze/host/com_error.h>
#include <CT380DUDeveviduze/host/error_numbers.h>

#include <QCoreApplication>
#include <QPainter>
#include <QPrinter>

namespace ct380::pfd {

// Only a sheet strictly wider than it is high gives landscape; a square one prints in portrait.
void SetPageOrientationForSheet(QPrinter& printer, sim::SimHost& host)
{
    const QSizeF sheet = ActiveSheetSize(host);
    printer.setPageOrientation(sheet.width() > sheet.height() ? QPageLayout::Landscape
                                                              : QPageLayout::Portrait);
}

// Takes the page size, margins and orientation as the printer has them, so they must be set
// before. The painter ends the print job when it goes out of scope.
void PrintSheet(QPrinter& printer, sim::SimHost& host, PictureCache& pictures)
{
    QPainter painter(&printer);
    if (!painter.isActive())
        throw ComError(
            error_number::PathFileAccess,
            QCoreApplication::translate("SheetPrint", "The sheet could not be printed on %1.")
                .arg(printer.printerName()),
            QString::fromLatin1(DisplayName));
    // The painter's origin is the printable area's corner.
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    // Only the size is passed on: keeping the rectangle's own offset would count the margins
    // twice.
    PaintWholeSheet(painter, QRectF(QPointF(), page.size()), host, pictures);
}

} // namespace ct380::pfd
