// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "kit/line_type_picture.h"

#include "kit/image_list.h"
#include "resources/line_types.h"

#include <QIconEngine>
#include <QPainter>
#include <QPalette>
#include <QPixmap>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace ct380 {
namespace {

// Paints dashed sample lines in two colours, wraps them in an icon engine that paints afresh for
// each size, and fills an image list with one icon per line type. LineTypePicture does the
// drawing; the engine keeps the dash lengths and works out the pixel ratio and ink to pass to it.
// Millimetres become device pixels there, and rounding is left until an edge is placed.
constexpr int kLineRow = LineTypePictureSize.height() / 2;

int DevicePixels(double logical, qreal ratio)
{
    return static_cast<int>(std::lround(logical * ratio));
}

class LineTypeIconEngine final : public QIconEngine {
public:
    LineTypeIconEngine(std::vector<double> dashes, double endGap)
        : dashes_(std::move(dashes)), endGap_(endGap)
    {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap drawn = pixmap((QSizeF(rect.size()) * ratio).toSize(), mode, state);
        drawn.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, drawn);
    }

    // Asked in device pixels: the ratio is how many of them the picture's height has.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        if (size.isEmpty())
            return {};
        // The smaller quotient keeps the picture within both sides: 238 by 13 gives min(2, 1) = 1,
        // so a picture of 119 by 13.
        const qreal ratio = std::min(qreal(size.width()) / LineTypePictureSize.width(),
                                     qreal(size.height()) / LineTypePictureSize.height());
        const QColor ink = mode == QIcon::Disabled
                               ? QPalette().color(QPalette::Disabled, QPalette::WindowText)
                               : QColor(Qt::black);
        QImage picture = LineTypePicture(dashes_, endGap_, ratio, ink);
        // The size was asked in device pixels, so the result counts one to one; paint sets its own
        // ratio afterwards.
        picture.setDevicePixelRatio(1.0);
        return QPixmap::fromImage(picture);
    }

    QIconEngine* clone() const override { return new LineTypeIconEngine(dashes_, endGap_); }
    QString key() const override { return QStringLiteral("ct380.linetype"); }

private:
    std::vector<double> dashes_;
    double endGap_;
};

} // namespace

QImage LineTypePicture(std::span<const double> dashesInMillimetres, double endGapInMillimetres,
                       qreal devicePixelRatio, QColor ink, QColor paper)
{
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    QImage picture(DevicePixels(LineTypePictureSize.width(), ratio),
                   DevicePixels(LineTypePictureSize.height(), ratio), QImage::Format_RGB32);
    picture.fill(paper);
    const double scale = LineTypePixelsPerMillimetre * ratio;
    // Row 6 of 13 leaves six rows above and below; at ratio 2 the line fills rows 12 and 13 of 26.
    const int top = DevicePixels(kLineRow, ratio);
    const int thickness = std::max(1, DevicePixels(1, ratio));
    // An end gap of 5 mm at ratio 1 leaves 10 pixels blank on each side, so the line runs from 10
    // to 109.
    const double begin = endGapInMillimetres * scale;
    const double end = picture.width() - begin;
    {
        QPainter painter(&picture);
        const auto inkBetween = [&](double from, double to) {
            // Boundaries are rounded where they fall, never lengths one by one, so a long
            // line does not drift; a dot of no length still gets one device pixel.
            const int left = static_cast<int>(std::lround(from));
            const int right = std::max(left + 1, static_cast<int>(std::lround(std::min(to, end))));
            painter.fillRect(QRect(left, top, right - left, thickness), ink);
        };
        const double period =
            std::accumulate(dashesInMillimetres.begin(), dashesInMillimetres.end(), 0.0);
        // Lengths that add up to nothing must not reach the loop below: its position would never
        // advance to the end.
        if (dashesInMillimetres.empty() || period <= 0.0) {
            if (begin < end)
                inkBetween(begin, end);
        } else {
            // An odd count swaps drawn and left out on every other repeat, as the engine does.
            double at = begin;
            // Even entries are drawn and odd ones skipped: 3 mm and 1 mm at ratio 1 without an end
            // gap ink 0 to 6, then 8 to 14. The last dash is cut at the end by inkBetween.
            for (std::size_t i = 0; at < end; ++i) {
                const double length = dashesInMillimetres[i % dashesInMillimetres.size()] * scale;
                if (i % 2 == 0)
                    inkBetween(at, at + length);
                at += length;
            }
        }
    }
    // Set only after painting, since a painter on an image with ratio 2 would scale these
    // device-pixel coordinates a second time.
    picture.setDevicePixelRatio(ratio);
    return picture;
}

QIcon LineTypeIcon(std::vector<double> dashesInMillimetres, double endGapInMillimetres)
{
    // The icon takes ownership of the engine.
    return QIcon(new LineTypeIconEngine(std::move(dashesInMillimetres), endGapInMillimetres));
}

void LoadLineTypePictures(ImageList& imageList)
{
    imageList.SetImageWidth(LineTypePictureSize.width());
    imageList.SetImageHeight(LineTypePictureSize.height());
    ListImages& images = imageList.ListImages();
    images.Clear();
    for (const LineType& type : LineTypes()) {
        ListImage& image = images.Add(
            std::nullopt, {}, LineTypeIcon(type.dashesInMillimetres, type.endGapInMillimetres));
        image.SetTag(type.tag);
    }
}

} // namespace ct380
