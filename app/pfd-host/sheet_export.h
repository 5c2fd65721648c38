// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>

class QPainter;

namespace ct380::sim {
class SimHost;
}

namespace ct380::pfd {

class PictureCache;

// The picture files the active sheet is written to, told by the file's suffix.
enum class ExportFormat { Png, Svg, Pdf };
std::optional<ExportFormat> ExportFormatFor(const QString& path);

// A PNG is made at this resolution unless another is asked for.
inline constexpr int DefaultExportDotsPerInch = 150;

// The active sheet's paper, in metres.
QSizeF ActiveSheetSize(sim::SimHost& host);

// Draws the active sheet whole, as the canvas draws it (paper, the watermark behind everything,
// every object shown, no selection), as large as it fits into `target` and centred in it.
void PaintWholeSheet(QPainter& painter, const QRectF& target, sim::SimHost& host,
                     PictureCache& pictures);

// Writes the active sheet to the file in the format its suffix names: a PNG at the resolution
// given, an SVG or a PDF of the paper's size. The file is replaced only once the picture is
// complete. Raises ComError naming the file when the suffix is none of these, the picture
// would be too large, or the file cannot be written.
void ExportSheet(sim::SimHost& host, PictureCache& pictures, const QString& path,
                 int dotsPerInch = DefaultExportDotsPerInch);

} // namespace ct380::pfd
