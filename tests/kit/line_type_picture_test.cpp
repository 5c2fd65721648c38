// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "kit/form.h"
#include "kit/image_list.h"
#include "kit/line_type_picture.h"
#include "kit_test.h"
#include "resources/line_types.h"
#include "sim/engine/sim_dash_pattern.h"
#include "sim/engine/sim_ostra_application.h"

#include <QPixmap>

#include <utility>
#include <vector>

namespace ct380 {
namespace {

using Runs = std::vector<std::pair<int, int>>; // [first, past the last) device pixel columns

// The inked columns of one row; fails on any pixel that is neither ink nor paper.
Runs InkRuns(const QImage& picture, int row)
{
    // Scans from left to right and grows the last run while ink touches its end, otherwise it
    // opens a new one. Ink in columns 0 to 11 and in column 18 gives {0, 12} and {18, 19}. A row
    // without ink gives an empty list.
    Runs runs;
    for (int x = 0; x < picture.width(); ++x) {
        const QRgb pixel = picture.pixel(x, row);
        // Strict black or white, so a smoothed edge fails here. The check does not stop the scan,
        // and a pixel of another colour then counts as paper.
        EXPECT_TRUE(pixel == qRgb(0, 0, 0) || pixel == qRgb(255, 255, 255)) << x << "," << row;
        if (pixel != qRgb(0, 0, 0))
            continue;
        if (!runs.empty() && runs.back().second == x)
            runs.back().second = x + 1;
        else
            runs.emplace_back(x, x + 1);
    }
    return runs;
}

const LineType& TypeNamed(const char* tag)
{
    for (const LineType& type : LineTypes()) {
        if (type.tag == QLatin1String(tag))
            return type;
    }
    // A tag that matches no type exactly, case included, ends the test with an exception instead
    // of letting it compare against the wrong pattern.
    throw std::invalid_argument(tag);
}

TEST(LineTypePictureTest, EachPatternIsInkedExactlyAtEachPixelRatio)
{
    struct Case {
        const char* tag;
        qreal ratio;
        Runs runs;
    };
    // At ratio 1 "Dash" repeats every 18 columns, 12 inked and 6 blank. The seventh dash starts at
    // 108 and is cut by the edge at 119. "Dash Dot" repeats every 25: 12 inked, 6 blank, 1 inked,
    // 6 blank. "End Gap" leaves 4 columns free on each side, 119 - 4 = 115. At ratio 2 each of
    // these numbers doubles.
    const Case cases[] = {
        {"Continuous", 1.0, {{0, 119}}},
        {"Dash", 1.0, {{0, 12}, {18, 30}, {36, 48}, {54, 66}, {72, 84}, {90, 102}, {108, 119}}},
        {"Dash",
         2.0,
         {{0, 24}, {36, 60}, {72, 96}, {108, 132}, {144, 168}, {180, 204}, {216, 238}}},
        {"Dash Dot",
         1.0,
         {{0, 12},
          {18, 19},
          {25, 37},
          {43, 44},
          {50, 62},
          {68, 69},
          {75, 87},
          {93, 94},
          {100, 112},
          {118, 119}}},
        {"Dash Dot",
         2.0,
         {{0, 24},
          {36, 38},
          {50, 74},
          {86, 88},
          {100, 124},
          {136, 138},
          {150, 174},
          {186, 188},
          {200, 224},
          {236, 238}}},
        {"End Gap", 1.0, {{4, 115}}},
        {"End Gap", 2.0, {{8, 230}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tag << " at " << c.ratio);
        const LineType& type = TypeNamed(c.tag);
        const QImage picture =
            LineTypePicture(type.dashesInMillimetres, type.endGapInMillimetres, c.ratio);

        EXPECT_EQ(picture.size(), LineTypePictureSize * c.ratio);
        EXPECT_EQ(picture.devicePixelRatio(), c.ratio);
        // The line is one logical pixel thick and lies in row 6 of 13. At ratio 2 that becomes
        // rows 12 and 13 of 26.
        const int lineTop = static_cast<int>(6 * c.ratio);
        const int lineRows = static_cast<int>(c.ratio);
        for (int row = 0; row < picture.height(); ++row) {
            const bool onLine = row >= lineTop && row < lineTop + lineRows;
            // Every row is compared, so ink above or below the line fails as well as a wrong run
            // on it.
            EXPECT_EQ(InkRuns(picture, row), onLine ? c.runs : Runs{}) << "row " << row;
        }
    }
}

TEST(LineTypePictureTest, TheIconIsDrawnAtTheRatioAskedNotScaled)
{
    const LineType& dot = TypeNamed("Dot");
    const QIcon icon = LineTypeIcon(dot.dashesInMillimetres, dot.endGapInMillimetres);

    // The comparison is pixel for pixel with a picture drawn directly at the same ratio. An icon
    // that enlarged a stored picture would not pass at all three ratios.
    for (const qreal ratio : {1.0, 2.0, 3.0}) {
        SCOPED_TRACE(ratio);
        const QPixmap drawn = icon.pixmap(LineTypePictureSize, ratio);
        EXPECT_EQ(drawn.size(), LineTypePictureSize * ratio);
        // QImage treats pictures of different formats as unequal even when their pixels match, so
        // the pixmap's image is first converted.
        EXPECT_EQ(drawn.toImage().convertToFormat(QImage::Format_RGB32),
                  LineTypePicture(dot.dashesInMillimetres, dot.endGapInMillimetres, ratio));
    }
}

class LineTypeListTest : public KitTest {};

TEST_F(LineTypeListTest, TheImageListHoldsTheTenPicturesTaggedInOrder)
{
    Form form(QStringLiteral("frmLines"));
    ImageList* images = form.Add<ImageList>(QStringLiteral("imlLinearStyles"));

    LoadLineTypePictures(*images);
    // Loading a second time must replace the pictures and not append to them: the tags below are
    // still ten and not twenty.
    LoadLineTypePictures(*images);

    QStringList tags;
    for (std::int32_t i = 1; i <= images->ListImages().Count(); ++i)
        tags.push_back(images->ListImages().Item(i).Tag());
    EXPECT_EQ(tags, QStringList({"Continuous", "Dash", "Chain", "Centered Chain", "Double Chain",
                                 "Dot", "Dash Dot", "Dash Dash Dot", "Dash Dot Dot", "End Gap"}));
    EXPECT_EQ(images->ImageSize(), QSize(119, 13));
    // The form is not shown here, so isVisible() would be false for any control. isVisibleTo()
    // asks whether the image list would appear together with its form.
    EXPECT_FALSE(images->Widget().isVisibleTo(&form.Widget()));
}

// The pictures show what the engine draws: the sim's standard patterns of the same names.
TEST(LineTypePictureTest, EachLineTypeHasTheLengthsOfTheEnginePatternOfItsName)
{
    const auto engine = std::make_shared<sim::SimOstraApplication>();
    const sim::SimDrawing& drawing = engine->ActiveSimDrawing();
    // The line types are given in millimetres and the engine's patterns in metres.
    constexpr double kMetresPerMillimetre = 0.001;
    for (const LineType& type : LineTypes()) {
        SCOPED_TRACE(type.tag.toStdString());
        const auto pattern = drawing.FindDashPattern(type.tag);
        ASSERT_NE(pattern, nullptr);
        // Stops the test before the loop below could index past the end of the shorter list.
        ASSERT_EQ(pattern->Dashes().size(), type.dashesInMillimetres.size());
        for (std::size_t i = 0; i < type.dashesInMillimetres.size(); ++i) {
            EXPECT_DOUBLE_EQ(pattern->Dashes()[i],
                             type.dashesInMillimetres[i] * kMetresPerMillimetre);
        }
        EXPECT_DOUBLE_EQ(pattern->EndGap(), type.endGapInMillimetres * kMetresPerMillimetre);
    }
}

} // namespace
} // namespace ct380
