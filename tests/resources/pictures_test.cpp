// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "resources/bitmap_resources.h"
#include "resources/cursor_resources.h"
#include "resources/picture_names.h"
#include "support/com_error_matchers.h"
#include <CT380DUDeveviduze/host/com_error.h>

#include <QCursor>
#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace ct380 {
namespace {

using testing::RaisesComError;

constexpr int kMenuPictureSize = 16;

// Counts a pixel as painted at any opacity above zero, so the soft edges of a smoothed drawing
// count as much as its solid parts.
int PaintedPixels(const QImage& image)
{
    int painted = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            painted += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
    }
    return painted;
}

TEST(PicturesTest, EveryMenuPictureIsDrawnAtTheDevicePixelsOfEachScale)
{
    const QSize logical(kMenuPictureSize, kMenuPictureSize);
    for (const QStringView name : picture::All) {
        SCOPED_TRACE(name.toString().toStdString());
        const QIcon icon = LoadBitmapResource(name.toString());
        ASSERT_FALSE(icon.isNull());
        for (const qreal scale : {1.0, 1.5, 2.0}) {
            SCOPED_TRACE(scale);
            // The size is logical and the scale goes in separately: 16 x 16 at 1.5 must give 24 x
            // 24 pixels with a ratio of 1.5. The paint threshold below grows with it, from more
            // than 32 of 256 pixels at scale 1.0 to more than 128 of 1024 at 2.0.
            const QPixmap drawn = icon.pixmap(logical, scale);
            EXPECT_EQ(drawn.size(), (QSizeF(logical) * scale).toSize()) << "not scaled up";
            EXPECT_DOUBLE_EQ(drawn.devicePixelRatio(), scale);
            // Blank art or a picture lost off the canvas paints next to nothing.
            EXPECT_GT(PaintedPixels(drawn.toImage()), drawn.width() * drawn.height() / 8);
        }
    }
}

// Uses the raw pixels of each picture as a set key, so two identical drawings collapse into one
// entry and the set ends up smaller than the list of names.
TEST(PicturesTest, TheNinePicturesAreNineDifferentDrawings)
{
    std::set<QByteArray> seen;
    for (const QStringView name : picture::All) {
        // One common format makes the bytes comparable. ARGB32 takes four bytes a pixel, so rows
        // carry no padding whose contents could make equal pictures look different.
        const QImage image = LoadBitmapResource(name.toString())
                                 .pixmap(kMenuPictureSize, kMenuPictureSize)
                                 .toImage()
                                 .convertToFormat(QImage::Format_ARGB32);
        seen.insert(
            QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()));
    }
    EXPECT_EQ(seen.size(), picture::All.size());
}

// Equal cache keys mean that the icons share the same data; a second load from the art would give
// an icon with a key of its own.
TEST(PicturesTest, APictureIsLoadedOnceWhateverTheCaseOfItsName)
{
    const QIcon first = LoadBitmapResource(QStringLiteral("IMG_CUT"));
    EXPECT_EQ(LoadBitmapResource(QStringLiteral("img_cut")).cacheKey(), first.cacheKey());
    EXPECT_EQ(LoadBitmapResource(QStringLiteral("IMG_CUT")).cacheKey(), first.cacheKey());
}

TEST(PicturesTest, ADisabledPictureIsGreyedFromTheSameArt)
{
    const QIcon icon = LoadBitmapResource(picture::Delete.toString());
    const QImage normal = icon.pixmap(kMenuPictureSize, QIcon::Normal).toImage();
    const QImage disabled = icon.pixmap(kMenuPictureSize, QIcon::Disabled).toImage();

    EXPECT_EQ(disabled.size(), normal.size());
    EXPECT_NE(disabled, normal);
    EXPECT_GT(PaintedPixels(disabled), 0);
}

// The whole name has to match. A known picture's name is refused with an extension, with a folder
// in front or with a space for the underscore, and the message quotes the name just as it was
// asked for.
TEST(PicturesTest, APictureTheLibraryDoesNotHaveIsError326)
{
    for (const char* name : {"IMG_PASTE", "", "IMG_COPY.svg", "../pictures/IMG_COPY", "IMG COPY"}) {
        SCOPED_TRACE(name);
        EXPECT_THAT(
            [&] { LoadBitmapResource(QString::fromUtf8(name)); },
            RaisesComError(error_number::ResourceNotFound,
                           std::string("Resource with identifier '") + name + "' not found"));
    }
}

// The topmost row of the picture that has paint in it.
int TopPaintedRow(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 0)
                return y;
        }
    }
    // Not a valid row, so an image without paint can be told from one painted in row 0.
    return -1;
}

// The hot spot stays in logical pixels while the pixmap grows. At scale 2.0 the pixmap is 64 x 64
// and the fingertip (12, 1) lands on pixel (24, 2); at 1.25 it is 40 x 40 and the tip rounds to
// (15, 1).
TEST(PointersTest, TheLinkPointerIsDrawnForEachScaleAndPointsWithItsHotSpot)
{
    constexpr int kPointerSize = 32;
    const QPoint fingertip(12, 1);
    for (const qreal scale : {1.0, 1.25, 2.0, 3.0}) {
        SCOPED_TRACE(scale);
        const QCursor cursor = LoadCursorResource(picture::LinkPointer.toString(), scale);
        EXPECT_EQ(cursor.shape(), Qt::BitmapCursor);
        EXPECT_EQ(cursor.hotSpot(), fingertip) << "in device-independent pixels";
        const QPixmap drawn = cursor.pixmap();
        EXPECT_EQ(drawn.size(), (QSizeF(kPointerSize, kPointerSize) * scale).toSize())
            << "drawn for the device, not scaled up";
        EXPECT_DOUBLE_EQ(drawn.devicePixelRatio(), scale);

        const QImage image = drawn.toImage();
        const QPoint hot = (QPointF(fingertip) * scale).toPoint();
        EXPECT_GT(qAlpha(image.pixel(hot)), 0) << "the hot spot is on the picture";
        // The finger is the highest thing in the picture and the hot spot sits at its tip.
        EXPECT_NEAR(TopPaintedRow(image), hot.y(), 1.5 * scale);
        // Looks 8 logical pixels to the right in the fingertip's row, which is column 25 of 40 at
        // scale 1.25. Paint there would mean that the hot spot sits on something wider than a
        // finger.
        EXPECT_EQ(qAlpha(image.pixel(hot.x() + int(8 * scale), hot.y())), 0)
            << "nothing beside the fingertip";
        EXPECT_GT(PaintedPixels(image), image.width() * image.height() / 5);
    }
}

// NaN is listed because it compares false with every number, so a plain "less than one" test would
// let it through. All three ratios must give the 32 x 32 picture with a ratio of 1.0.
TEST(PointersTest, APointerIsFoundWhateverTheCaseOfItsNameAndARatioBelowOneDrawsPlain)
{
    for (const qreal ratio : {0.0, -2.0, qQNaN()}) {
        SCOPED_TRACE(ratio);
        const QCursor cursor = LoadCursorResource(QStringLiteral("cur_link_hand"), ratio);
        EXPECT_EQ(cursor.pixmap().size(), QSize(32, 32));
        EXPECT_DOUBLE_EQ(cursor.pixmap().devicePixelRatio(), 1.0);
    }
}

TEST(PointersTest, APointerTheLibraryDoesNotHaveIsError326)
{
    // A menu picture is not a pointer, and a name cannot reach into another folder.
    for (const char* name : {"IMG_COPY", "", "CUR_ARROW", "../cursors/CUR_LINK_HAND"}) {
        SCOPED_TRACE(name);
        EXPECT_THAT([&] { LoadCursorResource(QString::fromUtf8(name), 1.0); },
                    RaisesComError(error_number::ResourceNotFound));
    }
}

} // namespace
} // namespace ct380
