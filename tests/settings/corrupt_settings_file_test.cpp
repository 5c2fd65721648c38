/*
 * Feeds damaged registry exports to the parser and to the file-backed settings store. The parser
 * has to refuse each text and name the first bad line. The store has to move the damaged file
 * aside unchanged, report it once and carry on empty, so that later writes go into a new file.
 * SettingsFolder supplies the file, the stores opened on it, the files moved aside and the
 * reports.
 */
#include "settings_folder.h"

#include "shared/registry_file_format.h"

#include <gtest/gtest.h>

namespace ct380 {
namespace {

using testing::SettingsFolder;

const QString kKey = QStringLiteral("Software\\Halvorn\\Test");

// Lines are counted from 1, and blank lines count too.
struct UnreadableText {
    const char* what;
    QByteArray content;
    int errorLine;
};

// The header and a section, so each case below adds only the line it is about.
const QByteArray kHead = "Windows Registry Editor Version 5.00\n[HKEY_CURRENT_USER\\A]\n";

const UnreadableText kUnreadable[] = {
    {"no header", "[HKEY_CURRENT_USER\\Software]\n@=dword:00000001\n", 1},
    {"other header", "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software]\n", 1},
    {"value before any section", "Windows Registry Editor Version 5.00\n\n@=dword:1\n", 3},
    {"other hive", "Windows Registry Editor Version 5.00\n\n[HKEY_LOCAL_MACHINE\\Software]\n", 3},
    {"key deletion", "Windows Registry Editor Version 5.00\n[-HKEY_CURRENT_USER\\Software]\n", 2},
    {"empty key name", kHead + "[HKEY_CURRENT_USER\\A\\\\B]\n", 3},
    {"unclosed section", kHead + "[HKEY_CURRENT_USER\\A\n", 3},
    {"value in the hive itself", kHead + "[HKEY_CURRENT_USER]\n@=\"x\"\n", 4},
    {"not a hex digit", kHead + "@=dword:0000g001\n", 3},
    {"nine digits", kHead + "@=dword:000000001\n", 3},
    {"signed number", kHead + "@=dword:-1\n", 3},
    {"unterminated text", kHead + "\"a\"=\"b\n", 3},
    {"unknown escape", kHead + "\"a\"=\"C:\\temp\"\n", 3},
    {"text after the value", kHead + "\"a\"=\"b\" c\n", 3},
    {"value deletion", kHead + "\"a\"=-\n", 3},
    {"long byte", kHead + "\"a\"=hex:100\n", 3},
    {"trailing comma", kHead + "\"a\"=hex:01,\n", 3},
    {"odd text bytes", kHead + "\"a\"=hex(1):41\n", 3},
    {"short number bytes", kHead + "\"a\"=hex(4):01,02\n", 3},
    {"no name", kHead + "=\"x\"\n", 3},
    {"broken UTF-8", kHead + "\"a\"=\"\xc3\x28\"\n", 3},
};

TEST(RegistryFile, TextsThatAreNoExportNameTheirFirstBadLine)
{
    for (const auto& text : kUnreadable) {
        SCOPED_TRACE(text.what);
        InMemorySettingsStore store;
        // Starts at a number that no case expects, so the parser has to set it.
        int errorLine = 0;
        EXPECT_FALSE(ParseRegistryFile(text.content, store, errorLine));
        EXPECT_EQ(errorLine, text.errorLine);
    }
}

// Blank text is accepted without the header that any other content needs, so an emptied file
// counts as having no settings and not as damaged.
TEST(RegistryFile, AnEmptyFileIsAnEmptyStore)
{
    InMemorySettingsStore store;
    int errorLine = 0;
    EXPECT_TRUE(ParseRegistryFile(" \n\n", store, errorLine));
    EXPECT_TRUE(store.SubKeys({}).isEmpty());
}

enum class FirstCall { Read, Write };

// Runs the same test with a read or a write as the first call on the store, since either may be
// the one that meets the damaged file. The bad value is on the fourth line of the garbage,
// counting the blank one, and the report has to name that line.
class CorruptFile : public ::testing::TestWithParam<FirstCall> {
protected:
    SettingsFolder folder_;
    const QByteArray garbage_ = "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\"
                                "Software\\Halvorn\\Test]\n@=dword:zz\n";
};

TEST_P(CorruptFile, IsKeptAsideAndReportedOnceAndTheStoreGoesOnEmpty)
{
    folder_.WriteFile(garbage_);
    auto store = folder_.OpenStore();
    SettingValue value = SettingValue::Number(9);
    if (GetParam() == FirstCall::Read) {
        EXPECT_FALSE(store->KeyExists(kKey));
        EXPECT_EQ(store->QueryValue(kKey, {}, value), settings_result::FileNotFound);
        // Reading alone already moves the file away and does not put a new one in its place; that
        // happens with the first write.
        EXPECT_FALSE(QFile::exists(folder_.FilePath()));
    }
    ASSERT_EQ(store->SetValue(kKey, QStringLiteral("First"), SettingValue::Number(1)),
              settings_result::Success);
    ASSERT_EQ(store->SetValue(kKey, QStringLiteral("Second"), SettingValue::Number(2)),
              settings_result::Success);

    // Several calls have been made by now, yet one file was moved aside, and its bytes must equal
    // the garbage so that the user's settings can still be recovered by hand.
    const QStringList aside = folder_.AsideFiles();
    ASSERT_EQ(aside.size(), 1);
    const QString asidePath = folder_.Path() + QLatin1Char('/') + aside.front();
    QFile kept(asidePath);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), garbage_);

    ASSERT_EQ(folder_.Reports().size(), 1u);
    const auto& report = folder_.Reports().front();
    EXPECT_EQ(report.procedure, QStringLiteral("RegistryTools"));
    EXPECT_EQ(report.number, settings_result::BadDatabase);
    // The blank after the path makes sure that it stands by itself and is not just the beginning
    // of a longer file name.
    EXPECT_TRUE(report.description.contains(folder_.FilePath() + QLatin1Char(' ')))
        << report.description.toStdString();
    EXPECT_TRUE(report.description.contains(asidePath)) << report.description.toStdString();
    EXPECT_TRUE(report.description.contains(QStringLiteral("line 4")))
        << report.description.toStdString();

    // A second store reads what the first one wrote. Finding both names, with the report count
    // still at one, shows that the replacement file is complete and readable.
    auto reopened = folder_.OpenStore();
    EXPECT_EQ(reopened->ValueNames(kKey), (QStringList{"First", "Second"}));
    EXPECT_EQ(folder_.Reports().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(WhenTheFirstCall, CorruptFile,
                         ::testing::Values(FirstCall::Read, FirstCall::Write),
                         [](const auto& info) {
                             return info.param == FirstCall::Read ? "Reads" : "Writes";
                         });

// Each round damages the same path again. Two files left at the end show that the second was not
// moved over the first, and two reports show that each was announced.
TEST(CorruptFileAside, ASecondCorruptFileGetsANameOfItsOwn)
{
    SettingsFolder folder;
    for (int round = 1; round <= 2; ++round) {
        folder.WriteFile("not an export " + QByteArray::number(round));
        EXPECT_FALSE(folder.OpenStore()->KeyExists(kKey));
    }
    EXPECT_EQ(folder.AsideFiles().size(), 2);
    EXPECT_EQ(folder.Reports().size(), 2u);
}

} // namespace
} // namespace ct380
