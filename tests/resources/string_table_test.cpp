// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "resources/string_ids.h"
#include "resources/string_table.h"
#include "support/com_error_matchers.h"
#include <CT380DUDeveviduze/host/com_error.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>

namespace ct380 {
namespace {

using testing::RaisesComError;

// Pairs a resource number with its exact text, held as UTF-16 so that it becomes a QString without
// going through an 8-bit encoding.
struct Expected {
    std::int32_t id;
    const char16_t* text;
};

// First and last of every block, the block markers, and the texts whose access keys,
// punctuation or odd spacing are easiest to lose.
const Expected kSamples[] = {
    {101, u"Category View Filter"},
    {104, u"CVFilter.hlp"},
    {105, u"100"},
    {107, u"Warning:"},
    {111, u"Command must terminate!"},
    {200, u"Properties"},
    {201, u"&Information"},
    {204, u"Font, &Border and Fill"},
    {205, u"Wi&ndow Size"},
    {210, u"Error"},
    {211, u"- No Object Selected!"},
    {212, u"Please select an object to display the properties for and re-try."},
    {217, u"- Multiple Objects Selected"},
    {218, u"No Properties available for object."},
    {260, u"Annotation"},
    {266, u"(Elliptical Arc)"},
    {268, u"(Text Box)"},
    {499, u"*** The following strings are Sheet Sizes ***"},
    {500, u"Folio Tall (8.5in x 13in)"},
    {516, u"C Tall (17in x22in)"},
    {522, u"Arch. D Tall (24in x 36in)"},
    {547, u"Quatro Wide (275mm x 215mm)"},
    {599, u"*** The following strings are Text Box Words ***"},
    {600, u"Left"},
    {607, u"to"},
    {609, u"At least"},
    {619, u"Half Cap"},
    {650, u"*** The following strings are Metric Line Widths (Deprecated) ***"},
    {651, u"0.13 mm"},
    {659, u"2.0 mm"},
    {671, u"regular"},
    {673, u"italic"},
    {700, u"*** The following strings are Context Menu Strings ***"},
    {701, u"tbContext"},
    {702, u"Context Menu"},
    {706, u"Cu&t"},
    {710, u"&Properties ..."},
    {716, u"Set C&ase"},
    {724, u"Data&sheet ..."},
    {750, u"*** The following strings are Revision Status Names ***"},
    {751, u"Submitted"},
    {754, u"Current"},
    {800, u"*** The following strings are Imperial Line Widths (Deprecated) ***"},
    {801, u"0.01 in"},
    {815, u"0.25 in"},
    {816, u"tDelete_from_WorkSpace"},
    {823, u"Link Sheet Connector..."},
    {845, u"Add Alarm To Central Loop"},
    {853, u"Add Alarm to Local Loop"},
    {869, u"Change Scale"},
    {870, u"tChangeScale"},
};

// Nothing is trimmed or tidied before comparing. The missing space in "C Tall (17in x22in)", the
// ampersand in "Cu&t" and the space before the dots in "&Properties ..." are part of the expected
// text.
TEST(StringTable, LoadsEachSampleByteForByte)
{
    for (const auto& sample : kSamples) {
        SCOPED_TRACE(sample.id);
        EXPECT_TRUE(HasResString(sample.id));
        EXPECT_EQ(LoadResString(sample.id), QString::fromUtf16(sample.text));
    }
}

TEST(StringTable, UnknownIdRaisesResourceNotFound)
{
    // Most of these sit right at the edge of a block: 100 and 112 enclose 101 to 111, 548 follows
    // the last sheet size, 704 and 868 are holes between neighbouring ranges, and 871 comes after
    // the last text. A table shifted by one row would give some of them a text.
    for (const std::int32_t id : {0, -1, 100, 112, 206, 220, 548, 660, 704, 836, 868, 871}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(HasResString(id));
        EXPECT_THAT(
            [&] { LoadResString(id); },
            RaisesComError(error_number::ResourceNotFound,
                           "Resource with identifier '" + std::to_string(id) + "' not found"));
    }
}

TEST(StringTable, WholeBlocksHaveNoGaps)
{
    // Both ends are included. Ranges are split where a number is missing, as between 703 and 705
    // or 867 and 869, so adding a text in such a hole also means changing the unknown numbers
    // tested above.
    const std::pair<std::int32_t, std::int32_t> blocks[] = {
        {101, 111}, {200, 205}, {210, 218}, {260, 268}, {499, 547}, {599, 619},
        {650, 659}, {671, 673}, {700, 703}, {705, 710}, {713, 718}, {723, 726},
        {750, 754}, {800, 835}, {838, 867}, {869, 870},
    };
    for (const auto& [first, last] : blocks)
        for (std::int32_t id = first; id <= last; ++id) {
            SCOPED_TRACE(id);
            EXPECT_TRUE(HasResString(id));
        }
}

TEST(StringTable, EverySheetSizeCodeHasItsOrientation)
{
    // Codes come in pairs, tall then wide; a row slipped by one would break the pairing.
    for (std::int32_t code = 0; code < res::SheetSizeCount; ++code) {
        SCOPED_TRACE(code);
        // Even codes must be tall and odd ones wide. The searched text includes the blank before
        // the word and the bracket after it, so the word has to stand directly before the
        // measurements.
        const QString text = LoadResString(res::FirstSheetSize + code);
        EXPECT_TRUE(text.contains(code % 2 == 0 ? u" Tall (" : u" Wide (")) << qPrintable(text);
    }
    // Pins the count from above: if it were too small, the number after the last code would still
    // have a text. If it were too large, the loop would already have failed on a missing or wrong
    // one.
    EXPECT_FALSE(HasResString(res::FirstSheetSize + res::SheetSizeCount));
}

// Catches a key constant that points at the caption next to it. 870 is "tChangeScale" and passes,
// while its neighbour 869, "Change Scale", fails on both the first letter and the blank.
TEST(StringTable, MenuKeysAreTheTPrefixedNames)
{
    for (const std::int32_t id :
         {res::CopyKey, res::CutKey, res::DeleteKey, res::PropertiesKey, res::EditTextKey,
          res::SetCaseKey, res::FlowDirectionKey, res::DatasheetKey, res::MethodKey,
          res::DeleteFromWorkSpaceKey, res::GotoOtherDiagramKey, res::SplitBranchKey,
          res::ClearHighlightKey, res::ChangeScaleKey}) {
        SCOPED_TRACE(id);
        const QString key = LoadResString(id);
        EXPECT_TRUE(key.startsWith(u't')) << qPrintable(key);
        EXPECT_FALSE(key.contains(u' ')) << qPrintable(key);
    }
}

// Only the fixed start and end are compared, since the middle names the block and differs from one
// marker to the next.
TEST(StringTable, MarkersOpenTheirBlocks)
{
    for (const std::int32_t id : {499, 599, 650, 700, 750, 800}) {
        SCOPED_TRACE(id);
        const QString text = LoadResString(id);
        EXPECT_TRUE(text.startsWith(u"*** The following strings are ")) << qPrintable(text);
        EXPECT_TRUE(text.endsWith(u" ***")) << qPrintable(text);
    }
}

} // namespace
} // namespace ct380
