#include "host/com_error.h"
#include "resources/bitmap_resources.h"
#include "resources/picture_names.h"

#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

#include <set>

namespace ct380 {
namespace {

constexpr int kMenuPictureSize = 16;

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
            const QPixmap drawn = icon.pixmap(logical, scale);
            EXPECT_EQ(drawn.size(), (QSizeF(logical) * scale).toSize()) << "not scaled up";
            EXPECT_DOUBLE_EQ(drawn.devicePixelRatio(), scale);
            // Blank art or a picture lost off the canvas paints next to nothing.
            EXPECT_GT(PaintedPixels(drawn.toImage()), drawn.width() * drawn.height() / 8);
        }
    }
}

TEST(PicturesTest, TheNinePicturesAreNineDifferentDrawings)
{
    std::set<QByteArray> seen;
    for (const QStringView name : picture::All) {
        const QImage image = LoadBitmapResource(name.toString())
                                 .pixmap(kMenuPictureSize, kMenuPictureSize)
                                 .toImage()
                                 .convertToFormat(QImage::Format_ARGB32);
        seen.insert(
            QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()));
    }
    EXPECT_EQ(seen.size(), picture::All.size());
}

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

TEST(PicturesTest, APictureTheLibraryDoesNotHaveIsError326)
{
    for (const char* name : {"IMG_PASTE", "", "IMG_COPY.svg", "../pictures/IMG_COPY", "IMG COPY"}) {
        SCOPED_TRACE(name);
        try {
            LoadBitmapResource(QString::fromUtf8(name));
            ADD_FAILURE() << "no error";
        } catch (const ComError& e) {
            EXPECT_EQ(e.Number(), error_number::ResourceNotFound);
            EXPECT_EQ(e.Description(), QStringLiteral("Resource with identifier '%1' not found")
                                           .arg(QString::fromUtf8(name)));
        }
    }
}

} // namespace
} // namespace ct380
