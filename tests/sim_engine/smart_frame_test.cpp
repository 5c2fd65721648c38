// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "engine_fixture.h"

#include "sim/engine/engine_errors.h"
#include "sim/engine/sim_line.h"
#include "sim/engine/sim_smart_frame.h"
#include "support/com_error_matchers.h"
#include "support/file_bytes.h"
#include <CT380DUDeveviduze/host/com_error.h>
#include <CT380DUDeveviduze/host/object_types.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

namespace ct380::sim {
namespace {

using ct380::testing::RaisesComError;
using ct380::testing::WriteBytes;

// Exercises a smart frame through the automation interface: placing and ordering it, linking a
// picture, finding the file through the path map and storing typed attributes. The constructor
// saves a 192 by 96 pixel picture and puts one line on the sheet, so that tests have a file to
// link and a neighbour to order the frame against. With the natural size style, linking changes
// the frame to pixels times this factor; without it, the frame keeps its range.
constexpr double MetresPerPixel = 0.0254 / SimSmartFrame::PictureDotsPerInch;

class SmartFrameTest : public testing::EngineFixture {
protected:
    SmartFrameTest()
    {
        QImage picture(192, 96, QImage::Format_RGB32);
        picture.fill(Qt::white);
        picturePath = folder.filePath(QStringLiteral("mark.png"));
        EXPECT_TRUE(picture.save(picturePath));
        // The line takes position 0, which lets the watermark test tell front from back.
        drawing().Add<SimLine>(geometry::Point2{0, 0}, geometry::Point2{1, 1});
    }

    QTemporaryDir folder;
    QString picturePath;
};

// Walks through placing a watermark from start to finish. The frame first covers the whole sheet
// and shrinks to the picture when the file is linked, so its range has to be read after LinkToFile
// and before the centring.
TEST_F(SmartFrameTest, AWatermarkIsAddedLinkedCentredAndSentBack)
{
    Ref<Sheet> sheetRef = drawing().ActiveSheet();
    const double w = sheetRef->SheetSetup()->SheetWidth();
    const double h = sheetRef->SheetSetup()->SheetHeight();
    auto frame = sheetRef->SmartFrames()->AddFrame(QString(), 0, 0, w, h);
    EXPECT_EQ(sheetRef->SmartFrames()->Count(), 1);
    frame->SetSelectable(false);
    frame->SetShowBorder(false);
    frame->SetVisible(true);
    frame->Format()->SetStyle(smart_frame_style::NaturalSize);
    frame->SetPrintable(true);
    frame->LinkToFile(picturePath);

    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    frame->GetRange(x1, y1, x2, y2);
    EXPECT_DOUBLE_EQ(x2 - x1, 192 * MetresPerPixel);
    EXPECT_DOUBLE_EQ(y2 - y1, 96 * MetresPerPixel);
    // Centring is done one axis at a time: x is set with y at 0, then read back and passed along
    // with the final y. A left edge at (w - width) / 2 puts the middle at w / 2.
    frame->SetPosition((w - (x2 - x1)) / 2, 0);
    double x = 0, y = 0;
    frame->GetPosition(x, y);
    frame->SetPosition(x, (h - (y2 - y1)) / 2);
    frame->GetRange(x1, y1, x2, y2);
    EXPECT_DOUBLE_EQ((x1 + x2) / 2, w / 2);
    EXPECT_DOUBLE_EQ((y1 + y2) / 2, h / 2);

    // In front when added; at the back of the sheet's objects once sent there.
    EXPECT_EQ(sheet().Objects().At(1)->TypeCode(), ObjectTypeSmartFrame);
    frame->SendToBack();
    EXPECT_EQ(sheet().Objects().At(0)->TypeCode(), ObjectTypeSmartFrame);

    auto set = frame->AttributeSets()->Add(QStringLiteral("_Watermark"));
    set->Add(QStringLiteral("Path"), attribute_type::String)->SetValue(picturePath);
    // The set was added as _Watermark and is looked up in lower case, so names of attribute sets
    // match without regard to case.
    EXPECT_TRUE(frame->HasAttributeSet(QStringLiteral("_watermark")));
    EXPECT_EQ(frame->AttributeSets()
                  ->Item(QStringLiteral("_Watermark"))
                  ->Item(QStringLiteral("Path"))
                  ->Value()
                  .toString(),
              picturePath);

    frame->Delete();
    EXPECT_EQ(sheetRef->SmartFrames()->Count(), 0);
    // The frame must leave the sheet's own list as well as the SmartFrames collection; what
    // remains is the line from the constructor.
    EXPECT_EQ(sheet().Objects().Size(), 1u);
}

TEST_F(SmartFrameTest, AFrameThatFitsKeepsItsRangeWhenLinked)
{
    auto frames = drawing().ActiveSheet()->SmartFrames();
    // The four numbers are two corners, not a corner and a size: this frame is 0.1 wide and 0.2
    // high. The picture is twice as wide as it is high, so fitting the frame to it would change
    // the range.
    auto frame = frames->AddFrame(QString(), 0.1, 0.1, 0.2, 0.3);
    frame->LinkToFile(picturePath);
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    frame->GetRange(x1, y1, x2, y2);
    EXPECT_DOUBLE_EQ(x2, 0.2);
    EXPECT_DOUBLE_EQ(y2, 0.3);
    EXPECT_EQ(frame->LinkedFile(), picturePath);
}

TEST_F(SmartFrameTest, LinkingWhatIsNoPictureRaisesAndLeavesTheFrame)
{
    auto frame = drawing().ActiveSheet()->SmartFrames()->AddFrame(QString(), 0, 0, 1, 1);
    const QString text = folder.filePath(QStringLiteral("notes.txt"));
    // A fatal failure inside a helper just leaves that helper, so this macro is needed to stop the
    // test as well.
    ASSERT_NO_FATAL_FAILURE(WriteBytes(text, "not a picture"));
    const struct {
        QString path;
        std::int32_t number;
    } cases[] = {
        {folder.filePath(QStringLiteral("missing.png")), error_number::FileNotFound},
        {text, error_number::InvalidFileFormat},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        EXPECT_THAT([&] { frame->LinkToFile(c.path); }, RaisesComError(c.number));
        // The same frame serves both cases, so the link must still be empty after each failure.
        EXPECT_TRUE(frame->LinkedFile().isEmpty());
    }
    EXPECT_THROW(frame->Format()->SetStyle(4), ComError);
}

// Maps drive C and the network root to the temporary folder, then links the same picture through
// three Windows spellings.
TEST_F(SmartFrameTest, DriveLettersAndNetworkPathsAreFoundThroughThePathMap)
{
    // These folders stand for \\server\share, so with the network root mapped,
    // \\server\share\n.png is found at server/share/n.png in the temporary folder.
    QDir(folder.path()).mkpath(QStringLiteral("server/share"));
    ASSERT_TRUE(QFile::copy(picturePath, folder.filePath(QStringLiteral("server/share/n.png"))));
    // The drive is mapped with a small letter but also used with a capital, so the letter's case
    // must not matter. The path without a backslash after the colon is looked up in the mapped
    // folder too.
    engine->Paths().MapDrive(QLatin1Char('c'), folder.path());
    engine->Paths().MapNetworkRoot(folder.path());
    auto frames = drawing().ActiveSheet()->SmartFrames();
    const QString paths[] = {QStringLiteral("C:\\mark.png"), QStringLiteral("c:mark.png"),
                             QStringLiteral("\\\\server\\share\\n.png")};
    for (const auto& path : paths) {
        SCOPED_TRACE(path.toStdString());
        auto frame = frames->AddFrame(QString(), 0, 0, 1, 1);
        frame->Format()->SetStyle(smart_frame_style::NaturalSize);
        frame->LinkToFile(path);
        // The frame reports the path as it was given, not the local file it was resolved to.
        EXPECT_EQ(frame->LinkedFile(), path);
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        frame->GetRange(x1, y1, x2, y2);
        EXPECT_DOUBLE_EQ(x2 - x1, 192 * MetresPerPixel);
    }
    // No folder is mapped for drive D, so linking must raise.
    EXPECT_THROW(frames->AddFrame(QString(), 0, 0, 1, 1)->LinkToFile(QStringLiteral("D:\\x.png")),
                 ComError);
}

// An attribute converts what it is given to the type it was added with, and refuses what does not
// fit.
TEST_F(SmartFrameTest, AttributesKeepTheirTypes)
{
    auto frame = drawing().ActiveSheet()->SmartFrames()->AddFrame(QString(), 0, 0, 1, 1);
    auto set = frame->AttributeSets()->Add(QStringLiteral("Data"));
    auto count = set->Add(QStringLiteral("Count"), attribute_type::Integer);
    count->SetValue(QStringLiteral("12"));
    // The text "12" is stored as a 16-bit number, which is why 70000, above the limit of 32767, is
    // refused below.
    EXPECT_EQ(count->Value().typeId(), QMetaType::Short);
    EXPECT_EQ(count->Value().toInt(), 12);
    EXPECT_THROW(count->SetValue(70000), ComError);
    EXPECT_THROW(count->SetValue(QStringLiteral("many")), ComError);
    auto ratio = set->Add(QStringLiteral("Ratio"), attribute_type::Double);
    ratio->SetValue(QStringLiteral("0.25"));
    EXPECT_EQ(ratio->Value().toDouble(), 0.25);
    auto when = set->Add(QStringLiteral("When"), attribute_type::Date);
    EXPECT_THROW(when->SetValue(QStringLiteral("someday")), ComError);
    when->SetValue(QDateTime(QDate(2024, 5, 1), QTime(8, 0)));
    auto flag = set->Add(QStringLiteral("Flag"), attribute_type::Boolean);
    flag->SetValue(true);
    EXPECT_TRUE(flag->Value().toBool());
    // The name differs from the existing Count by case alone and is refused as a duplicate.
    EXPECT_THROW(set->Add(QStringLiteral("count"), attribute_type::String), ComError);
    EXPECT_THROW(set->Add(QStringLiteral("Odd"), 99), ComError);
    EXPECT_THROW(set->Item(QStringLiteral("Missing")), ComError);
    // Count, Ratio, When and Flag make four; the refused additions must not leave an entry behind.
    EXPECT_EQ(set->Count(), 4);
}

} // namespace
} // namespace ct380::sim
