// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "runtime/host_references.h"
#include "shared/font_catalogue.h"
#include "support/report_recorder.h"
#include <CT380DUDeveviduze/host/error_numbers.h>

#include <gtest/gtest.h>

#include <QFont>
#include <QRawFont>

namespace ct380 {
namespace {

// The tests' font configuration holds DejaVu (TrueType), FreeFont (both as OpenType with CFF
// outlines and as TrueType) and the URW base fonts (Type 1).
class FontCatalogueTest : public ::testing::Test {
protected:
    // The prefix is shared state that ends up in front of the procedure name in reports. It is
    // cleared after each test so that it does not leak into the next one.
    void SetUp() override { Shared().ModulePrefix = QStringLiteral("Properties:"); }
    void TearDown() override { Shared().ModulePrefix.clear(); }

    // GoogleTest builds a new fixture for each test, so a recorder starts without the reports of
    // earlier tests.
    testing::ReportRecorder recorder_;
};

TEST_F(FontCatalogueTest, TheScreenFontsAreEveryFamilyOnceSortedIgnoringCase)
{
    // The exact list ties this test to the configured fonts: adding or removing a family there
    // means changing it here. FreeSans has files in two formats and still appears once.
    EXPECT_EQ(ScreenFontNames(), QStringList({"C059",
                                              "D050000L",
                                              "DejaVu Math TeX Gyre",
                                              "DejaVu Sans",
                                              "DejaVu Sans Condensed",
                                              "DejaVu Sans Light",
                                              "DejaVu Sans Mono",
                                              "DejaVu Serif",
                                              "DejaVu Serif Condensed",
                                              "FreeMono",
                                              "FreeSans",
                                              "FreeSerif",
                                              "Nimbus Mono PS",
                                              "Nimbus Roman",
                                              "Nimbus Sans",
                                              "Nimbus Sans Narrow",
                                              "P052",
                                              "Standard Symbols PS",
                                              "URW Bookman",
                                              "URW Gothic",
                                              "Z003"}));
}

TEST_F(FontCatalogueTest, FamiliesWithATrueTypeFaceAreTrueType)
{
    // Collected in the order of ScreenFontNames(), so the expected list below is sorted the same
    // way. One TrueType face is enough, which is why the FreeFont families are in it although they
    // have CFF faces too; the Type 1 families are not.
    QStringList trueType;
    for (const QString& name : ScreenFontNames()) {
        if (IsTrueTypeFont(name))
            trueType.push_back(name);
    }

    EXPECT_EQ(trueType,
              QStringList({"DejaVu Math TeX Gyre", "DejaVu Sans", "DejaVu Sans Condensed",
                           "DejaVu Sans Light", "DejaVu Sans Mono", "DejaVu Serif",
                           "DejaVu Serif Condensed", "FreeMono", "FreeSans", "FreeSerif"}));
    EXPECT_TRUE(recorder_.Reports().empty());
}

// FreeSans has both kinds of faces; Qt would draw it with whichever it registered last.
TEST_F(FontCatalogueTest, AFamilyThatMixesFormatsIsDrawnWithItsTrueTypeFacesOnceUsed)
{
    // Comes before the fonts below are made, so that they are resolved with the choice in place.
    // The lower case spelling has to find "FreeSans".
    UseTrueTypeFaces(QStringLiteral("freesans"));
    // Regular and bold are separate faces, so each could come from a different format.
    for (const bool bold : {false, true}) {
        SCOPED_TRACE(bold ? "bold" : "regular");
        QFont font(QStringLiteral("FreeSans"));
        font.setPixelSize(20);
        font.setBold(bold);
        // The raw font is the physical face Qt picked, and its tables tell the format: "glyf"
        // holds TrueType outlines, "CFF " the other kind. Table tags have four characters, hence
        // the blank.
        const QRawFont drawn = QRawFont::fromFont(font);
        // Rules out that a substitute family was drawn, whose tables would prove nothing about
        // FreeSans.
        EXPECT_EQ(drawn.familyName(), QStringLiteral("FreeSans"));
        EXPECT_FALSE(drawn.fontTable("glyf").isEmpty());
        EXPECT_TRUE(drawn.fontTable("CFF ").isEmpty());
    }
    EXPECT_TRUE(recorder_.Reports().empty());
}

TEST_F(FontCatalogueTest, NamesAreMatchedIgnoringCaseAndUnknownOnesAreNotTrueType)
{
    struct Case {
        const char* name;
        bool trueType;
    };
    // An unknown or empty name is an ordinary question with the answer no, and does not make a
    // report.
    const Case cases[] = {
        {"dejavu sans mono", true}, {"DEJAVU SERIF", true},  {"freeserif", true},
        {"URW Gothic", false},      {"No Such Font", false}, {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsTrueTypeFont(QString::fromLatin1(c.name)), c.trueType);
    }
    EXPECT_TRUE(recorder_.Reports().empty());
}

TEST_F(FontCatalogueTest, ANameTooLongForTheFaceNameFieldIsReportedAndNotTrueType)
{
    // Two characters over the limit of 31 bytes that MakeLogFont accepts for a name.
    const QString longName = QStringLiteral("DejaVu Sans Mono With A Long Name");
    ASSERT_EQ(longName.size(), 33);

    // The caller gets a plain false; the error goes to the report instead of being thrown.
    EXPECT_FALSE(IsTrueTypeFont(longName));

    ASSERT_EQ(recorder_.Reports().size(), 1u);
    EXPECT_EQ(recorder_.Reports()[0].procedure, QStringLiteral("Properties:IsTrueTypeFont"));
    EXPECT_EQ(recorder_.Reports()[0].number, error_number::SubscriptOutOfRange);
}

} // namespace
} // namespace ct380
