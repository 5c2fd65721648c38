// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "engine_fixture.h"

#include "sim/engine/engine_errors.h"
#include "sim/engine/sim_smart_frame.h"
#include "support/com_error_matchers.h"
#include "support/file_bytes.h"
#include <CT380DUDeveviduze/host/com_error.h>

#include <QImage>
#include <QTemporaryDir>

namespace ct380::sim {
namespace {

using ct380::testing::ErrorOf;
using ct380::testing::WriteBytes;

// Links smart frames to picture files and checks the size they take, or the error they raise. The
// helpers write pictures or raw bytes into a temporary folder and make a frame in the natural size
// style, which LinkToFile then resizes. Expected sizes are pixels times this factor, which divides
// the 0.0254 metres of an inch by the engine's dots per inch.
constexpr double MetresPerPixel = 0.0254 / SimSmartFrame::PictureDotsPerInch;

class SmartFramePictures : public testing::EngineFixture {
protected:
    QString Write(const QString& name, const QByteArray& bytes)
    {
        const QString path = folder.filePath(name);
        WriteBytes(path, bytes);
        return path;
    }
    // QImage picks the file format from the extension of the name, so the same helper writes the
    // PNG and the JPEG.
    QString Save(const QString& name, const QSize& size)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        const QString path = folder.filePath(name);
        EXPECT_TRUE(image.save(path));
        return path;
    }
    // The frame starts as a 1 by 1 square, so a size that was not taken from the picture is easy
    // to tell. The style is set before a file is linked.
    Ref<SmartFrame> NaturalSizeFrame()
    {
        auto frame = drawing().ActiveSheet()->SmartFrames()->AddFrame(QString(), 0, 0, 1, 1);
        frame->Format()->SetStyle(smart_frame_style::NaturalSize);
        return frame;
    }

    // QTemporaryDir deletes the folder with its files when the fixture is destroyed, so paths from
    // it are good within one test.
    QTemporaryDir folder;
};

// Each format the image readers know gives the frame its own size, drawn at the engine's
// resolution.
TEST_F(SmartFramePictures, PngJpegAndSvgPicturesGiveTheFrameTheirOwnSize)
{
    const struct {
        QString path;
        QSize pixels;
    } pictures[] = {
        {Save(QStringLiteral("mark.png"), {300, 120}), {300, 120}},
        {Save(QStringLiteral("mark.jpg"), {64, 200}), {64, 200}},
        {Write(QStringLiteral("mark.svg"),
               "<svg xmlns='http://www.w3.org/2000/svg' width='240' height='90'>"
               "<rect width='240' height='90' fill='red'/></svg>"),
         {240, 90}},
    };
    for (const auto& picture : pictures) {
        SCOPED_TRACE(picture.path.toStdString());
        auto frame = NaturalSizeFrame();
        frame->LinkToFile(picture.path);
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        frame->GetRange(x1, y1, x2, y2);
        // Width and height are compared as differences, which leaves the frame's position out of
        // the check.
        EXPECT_DOUBLE_EQ(x2 - x1, picture.pixels.width() * MetresPerPixel);
        EXPECT_DOUBLE_EQ(y2 - y1, picture.pixels.height() * MetresPerPixel);
        EXPECT_EQ(frame->LinkedFile(), picture.path);
    }
}

TEST_F(SmartFramePictures, AFileThatIsNoPictureIsAnErrorNamingTheFile)
{
    // An absent file has its own error number; a file that exists but cannot be read as a picture,
    // whether damaged or empty, gives the format error.
    const struct {
        QString path;
        std::int32_t number;
    } files[] = {
        {folder.filePath(QStringLiteral("missing.png")), error_number::FileNotFound},
        {Write(QStringLiteral("broken.png"), "\x89PNG truncated"), error_number::InvalidFileFormat},
        {Write(QStringLiteral("empty.svg"), ""), error_number::InvalidFileFormat},
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file.path.toStdString());
        auto frame = NaturalSizeFrame();
        // ErrorOf hands back the raised error, so its number, description and source can be
        // checked one by one.
        const ComError error = ErrorOf([&] { frame->LinkToFile(file.path); });
        EXPECT_EQ(error.Number(), file.number);
        EXPECT_TRUE(error.Description().contains(file.path)) << error.Description().toStdString();
        EXPECT_EQ(error.Source(), EngineErrorSource());
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        frame->GetRange(x1, y1, x2, y2);
        // Even in the natural size style a failed link must leave the 1 by 1 range as it was.
        EXPECT_DOUBLE_EQ(x2, 1.0) << "the frame keeps its size";
    }
}

} // namespace
} // namespace ct380::sim
