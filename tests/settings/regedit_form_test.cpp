// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "settings_folder.h"

#include "resources/string_ids.h"
#include "shared/registry_document.h"

#include <gtest/gtest.h>

namespace ct380 {
namespace {

using testing::SettingsFolder;
using testing::Utf16File;

// Checks that settings files are read the way regedit reads them and written the way it exports
// them. Some tests go through a file store in a temporary folder and compare the file byte for
// byte after a change; others read bytes straight into a RegistryDocument, take its model and
// write a model back with WithModel. Lines that cannot be read must survive a write and be named,
// either in the document's problems or in the reports the folder records.
const QString kPeer = QStringLiteral("Software\\Halvorn\\Peer");

// A key of every value type as regedit exports it: UTF-16LE with a byte order mark, CR LF,
// escapes in quoted texts, byte lists broken at regedit's line length.
const QString kExport = QStringLiteral(
    "Windows Registry Editor Version 5.00\r\n"
    "\r\n"
    "[HKEY_CURRENT_USER\\Software\\Halvorn\\Peer]\r\n"
    "@=\"default\"\r\n"
    "\"Blob\"=hex:00,01,02,03,04,05,06,07,08,09,0a,0b,0c,0d,0e,0f,10,11,12,13,14,15,\\\r\n"
    "  16,17,18,19,1a,1b,1c,1d,1e,1f,20,21,22,23,24,25,26,27\r\n"
    "\"Expand\"=hex(2):25,00,50,00,25,00,00,00\r\n"
    "\"Grüße\"=\"日本語 😀\"\r\n"
    "\"Lines\"=\"one\\r\\ntwo\\n\"\r\n"
    "\"Multi\"=hex(7):61,00,00,00,62,00,00,00,00,00\r\n"
    "\"None\"=hex(0):\r\n"
    "\"Number\"=dword:0000002a\r\n"
    "\"Quad\"=hex(b):01,00,00,00,00,00,00,00\r\n"
    "\"Quote\"=\"say \\\"hi\\\" from C:\\\\temp\"\r\n"
    "\"Zero\"=hex(1):61,00,00,00,62,00,00,00\r\n"
    "\r\n"
    "[HKEY_CURRENT_USER\\Software\\Halvorn\\Peer\\Empty]\r\n"
    "\r\n");

// Counts up from zero, one byte each: Bytes(40) is 00 to 27 in hex, the content of Blob in
// kExport, long enough for the exported list to break over two lines.
QByteArray Bytes(int count)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes.append(static_cast<char>(i));
    return bytes;
}

// Kept in the order of the lines in kExport, because the writing test sets the values in this
// order and then compares the whole file. The empty name is the key's default value, written as @.
// Types given by number appear as hex(n) with n in hex, so 11 becomes hex(b). A text holds no
// terminator: Zero is the three characters a, NUL, b, while its hex(1) list has eight bytes, the
// last two being the terminator.
const std::vector<std::pair<QString, SettingValue>> kExportValues = {
    {QString(), SettingValue::Text(QStringLiteral("default"))},
    {QStringLiteral("Blob"), SettingValue::Bytes(Bytes(40))},
    {QStringLiteral("Expand"),
     SettingValue::Bytes(QByteArray::fromHex("2500500025000000"), static_cast<SettingType>(2))},
    {QStringLiteral("Grüße"), SettingValue::Text(QStringLiteral("日本語 😀"))},
    {QStringLiteral("Lines"), SettingValue::Text(QStringLiteral("one\r\ntwo\n"))},
    {QStringLiteral("Multi"),
     SettingValue::Bytes(QByteArray::fromHex("61000000620000000000"), static_cast<SettingType>(7))},
    {QStringLiteral("None"), SettingValue::Bytes({}, static_cast<SettingType>(0))},
    {QStringLiteral("Number"), SettingValue::Number(42)},
    {QStringLiteral("Quad"),
     SettingValue::Bytes(QByteArray::fromHex("0100000000000000"), static_cast<SettingType>(11))},
    {QStringLiteral("Quote"), SettingValue::Text(QStringLiteral("say \"hi\" from C:\\temp"))},
    {QStringLiteral("Zero"), SettingValue::Text(QStringLiteral("a") + QChar::Null + 'b')},
};

// Starts from a text that no expected value equals, so a query that leaves its output untouched
// shows up as a mismatch. The result code is ignored; comparing the value is the whole check.
SettingValue Stored(const SettingsStore& store, const QString& key, const QString& name)
{
    SettingValue value = SettingValue::Text(QStringLiteral("<missing>"));
    store.QueryValue(key, name, value);
    return value;
}

TEST(RegeditForm, AnExportOfEveryValueTypeReadsAsRegeditWroteIt)
{
    SettingsFolder folder;
    folder.WriteFile(Utf16File(kExport));
    auto store = folder.OpenStore();
    for (const auto& [name, value] : kExportValues) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(Stored(*store, kPeer, name), value);
    }
    // The loop alone would miss a surplus value, such as one made out of Blob's continuation line.
    // The default value counts among the names, which makes eleven.
    EXPECT_EQ(store->ValueNames(kPeer).size(), static_cast<qsizetype>(kExportValues.size()));
    EXPECT_TRUE(store->KeyExists(kPeer + QStringLiteral("\\Empty")));
    EXPECT_TRUE(folder.Reports().empty());
}

TEST(RegeditForm, TheStoreWritesEveryValueTypeAsRegeditExportsIt)
{
    SettingsFolder folder;
    auto store = folder.OpenStore();
    // The lambda returns the result of its last step, CreateKey. The results of SetValue are
    // dropped, but a value that was not set would be missing from the file compared below.
    ASSERT_EQ(store->Batch([](SettingsStore& batch) {
        for (const auto& [name, value] : kExportValues)
            batch.SetValue(kPeer, name, value);
        return batch.CreateKey(kPeer + QStringLiteral("\\Empty"));
    }),
              settings_result::Success);
    // Comparing all bytes also fixes the byte order mark, the place where Blob's list breaks and
    // the blank line after each section.
    EXPECT_EQ(folder.FileContent(), Utf16File(kExport));
}

// A REGEDIT4 export as regedit writes one: 8-bit text in the ANSI code page (1252), CR LF, and
// the byte data of texts in the code page too, a zero ending each.
const QByteArray kAnsiExport = "REGEDIT4\r\n"
                               "\r\n"
                               "[HKEY_CURRENT_USER\\Software\\Halvorn\\Peer]\r\n"
                               "\"Caf\xe9\"=\"\x80\x9c\"\r\n"
                               "\"Expand\"=hex(2):25,50,41,54,48,25,00\r\n"
                               "\"Multi\"=hex(7):61,00,80,00,00\r\n"
                               "\"Text\"=hex(1):80,00\r\n"
                               "\"Unended\"=hex(2):25,50,25\r\n"
                               "\"Number\"=dword:00000001\r\n";

// The data of a text alone: mid(2) cuts off the mark that Utf16File puts in front. A euro sign,
// U+20AC, gives ac 20. No terminator is added, so callers append QChar::Null where the type stores
// one.
QByteArray Utf16Bytes(const QString& text)
{
    return Utf16File(text).mid(2);
}

// regedit reads every file without the UTF-16 mark as 8-bit text, whichever header it has.
TEST(RegeditForm, AnEightBitFileReadsAsRegeditReadsItAndIsRewrittenAsAUnicodeOne)
{
    for (const QByteArray& header :
         {QByteArray("REGEDIT4"), QByteArray("Windows Registry Editor Version 5.00")}) {
        SCOPED_TRACE(header.toStdString());
        SettingsFolder folder;
        // Works on a copy, as replace changes the array it is called on.
        folder.WriteFile(QByteArray(kAnsiExport).replace("REGEDIT4", header));
        auto store = folder.OpenStore();
        // Byte data of the text types is widened through the code page while reading. Multi's
        // 61,00,80,00,00 becomes a, NUL, €, NUL, NUL in UTF-16, ten bytes in place of five.
        // Unended has no zero in the file and still reads with one added, whereas Text comes back
        // without its terminator.
        const std::pair<QString, SettingValue> values[] = {
            {QStringLiteral("Café"), SettingValue::Text(QStringLiteral("€œ"))},
            {QStringLiteral("Expand"),
             SettingValue::Bytes(Utf16Bytes(QStringLiteral("%PATH%") + QChar::Null),
                                 static_cast<SettingType>(2))},
            {QStringLiteral("Multi"),
             SettingValue::Bytes(Utf16Bytes(QStringLiteral("a") + QChar::Null +
                                            QStringLiteral("€") + QChar::Null + QChar::Null),
                                 static_cast<SettingType>(7))},
            {QStringLiteral("Text"), SettingValue::Text(QStringLiteral("€"))},
            {QStringLiteral("Unended"),
             SettingValue::Bytes(Utf16Bytes(QStringLiteral("%P%") + QChar::Null),
                                 static_cast<SettingType>(2))},
            {QStringLiteral("Number"), SettingValue::Number(1)},
        };
        for (const auto& [name, value] : values) {
            SCOPED_TRACE(name.toStdString());
            EXPECT_EQ(Stored(*store, kPeer, name), value);
        }
        EXPECT_TRUE(folder.Reports().empty());

        // One changed number brings the whole file into the Unicode form: the header, the names
        // and the byte lists of the untouched values have to change too.
        ASSERT_EQ(store->SetValue(kPeer, QStringLiteral("Number"), SettingValue::Number(2)),
                  settings_result::Success);
        // Expand grows from 7 bytes to 14, and Text turns from hex(1) into a quoted text. The
        // values keep the order of the file that was read, with Number last.
        EXPECT_EQ(folder.FileContent(),
                  Utf16File(QStringLiteral(
                      "Windows Registry Editor Version 5.00\r\n"
                      "\r\n"
                      "[HKEY_CURRENT_USER\\Software\\Halvorn\\Peer]\r\n"
                      "\"Café\"=\"€œ\"\r\n"
                      "\"Expand\"=hex(2):25,00,50,00,41,00,54,00,48,00,25,00,00,00\r\n"
                      "\"Multi\"=hex(7):61,00,00,00,ac,20,00,00,00,00\r\n"
                      "\"Text\"=\"€\"\r\n"
                      "\"Unended\"=hex(2):25,00,50,00,25,00,00,00\r\n"
                      "\"Number\"=dword:00000002\r\n")));
        auto reopened = folder.OpenStore();
        for (const auto& [name, value] : values) {
            // Number was set to 2 above, so the table's 1 no longer holds.
            if (name != QStringLiteral("Number")) {
                EXPECT_EQ(Stored(*reopened, kPeer, name), value) << name.toStdString();
            }
        }
    }
}

// Forms regedit reads that the store never writes, a comment, and two lines nothing can read.
const QString kHandWritten = QStringLiteral("Windows Registry Editor Version 5.00\r\n"
                                            "\r\n"
                                            "; kept by hand\r\n"
                                            "[HKEY_CURRENT_USER\\Software\\Halvorn\\Peer]\r\n"
                                            "\"Short\"=hex(4):2a,01\r\n"
                                            "\"Odd\"=hex(1):41,00,42\r\n"
                                            "\"Spaced\" = dword:0000000A ; ten\r\n"
                                            "\"List\"=hex:01,02,\\\r\n"
                                            "  ; a comment inside the list\r\n"
                                            "  03,04,\r\n"
                                            "\"Escaped\"=\"C:\\temp\"\r\n"
                                            "this line is no registry line\r\n"
                                            "\"Bad\"=dword:xyz\r\n"
                                            "\"Last\"=\"kept\"\r\n");

// Two writes follow the reading, to show that a write touches just the lines it concerns: the
// hand-made spellings, the comments and both unreadable lines stay as typed.
TEST(RegeditForm, FormsOnlyRegeditWritesAreReadAndLinesNothingReadsAreKeptAndReportedOnce)
{
    SettingsFolder folder;
    folder.WriteFile(Utf16File(kHandWritten));
    auto store = folder.OpenStore();
    // regedit keeps a number's bytes however many there are.
    EXPECT_EQ(Stored(*store, kPeer, QStringLiteral("Short")),
              (SettingValue{SettingType::DWord, {}, 0x12a, QByteArray::fromHex("2a01")}));
    // 41,00 is the A; the third byte is only half a character and is dropped.
    EXPECT_EQ(Stored(*store, kPeer, QStringLiteral("Odd")),
              SettingValue::Text(QStringLiteral("A")));
    EXPECT_EQ(Stored(*store, kPeer, QStringLiteral("Spaced")), SettingValue::Number(10));
    // The comment line does not end the list, and the comma after 04 does not ask for another
    // byte.
    EXPECT_EQ(Stored(*store, kPeer, QStringLiteral("List")),
              SettingValue::Bytes(QByteArray::fromHex("01020304")));
    // regedit drops the backslash of an escape it does not know.
    EXPECT_EQ(Stored(*store, kPeer, QStringLiteral("Escaped")),
              SettingValue::Text(QStringLiteral("C:temp")));
    EXPECT_EQ(Stored(*store, kPeer, QStringLiteral("Last")),
              SettingValue::Text(QStringLiteral("kept")));

    ASSERT_EQ(store->SetValue(kPeer, QStringLiteral("Last"),
                              SettingValue::Text(QStringLiteral("changed"))),
              settings_result::Success);
    ASSERT_EQ(store->SetValue(kPeer, QStringLiteral("New"), SettingValue::Number(1)),
              settings_result::Success);
    QString expected = kHandWritten;
    expected.replace(QStringLiteral("\"Last\"=\"kept\"\r\n"),
                     QStringLiteral("\"Last\"=\"changed\"\r\n\"New\"=dword:00000001\r\n"));
    EXPECT_EQ(folder.FileContent(), Utf16File(expected));

    // One report covers both bad lines, and the two writes add no further one. The size is
    // asserted first because front() needs an element.
    ASSERT_EQ(folder.Reports().size(), 1u);
    const auto& report = folder.Reports().front();
    EXPECT_EQ(report.procedure, QStringLiteral("RegistryTools"));
    EXPECT_EQ(report.number, settings_result::BadDatabase);
    EXPECT_TRUE(report.description.contains(folder.FilePath()));
    // Lines are counted as they stand in the file, comments and continuation lines included; List
    // alone takes three.
    EXPECT_TRUE(report.description.contains(QStringLiteral("line 12: it is no line")))
        << report.description.toStdString();
    EXPECT_TRUE(report.description.contains(QStringLiteral("line 13: the number")))
        << report.description.toStdString();
}

// The blank line that closed the removed section goes with it, while the comment above the next
// section belongs to what follows and stays. Keys are named below the hive, so A\B stands for
// HKEY_CURRENT_USER\A\B.
TEST(RegeditForm, RemovingAKeyTakesItsLinesAndKeepsItsComments)
{
    SettingsFolder folder;
    folder.WriteFile(Utf16File(QStringLiteral("Windows Registry Editor Version 5.00\r\n"
                                              "\r\n"
                                              "[HKEY_CURRENT_USER\\A]\r\n"
                                              "\"a\"=dword:00000001\r\n"
                                              "\r\n"
                                              "[HKEY_CURRENT_USER\\A\\B]\r\n"
                                              "\"b\"=dword:00000002\r\n"
                                              "\r\n"
                                              "; the next key\r\n"
                                              "[HKEY_CURRENT_USER\\C]\r\n"
                                              "@=\"c\"\r\n")));
    auto store = folder.OpenStore();
    ASSERT_EQ(store->DeleteKey(QStringLiteral("A\\B")), settings_result::Success);
    // The empty name means the default value, the @ line. C is left without values, yet its
    // section stays because the key still exists.
    ASSERT_EQ(store->DeleteValue(QStringLiteral("C"), {}), settings_result::Success);
    EXPECT_EQ(folder.FileContent(),
              Utf16File(QStringLiteral("Windows Registry Editor Version 5.00\r\n"
                                       "\r\n"
                                       "[HKEY_CURRENT_USER\\A]\r\n"
                                       "\"a\"=dword:00000001\r\n"
                                       "\r\n"
                                       "; the next key\r\n"
                                       "[HKEY_CURRENT_USER\\C]\r\n")));
}

// The line "b"=- gives the model no value. Once a is removed it is all that is left in the
// section, and the key must still be there after the changed document is written and read again.
TEST(RegeditForm, AKeyStaysWhenTheValueThatMadeItIsRemovedAndOnlyADeletionFollows)
{
    const auto document = RegistryDocument::Read(Utf16File(
        QStringLiteral("Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\A]\r\n"
                       "\"a\"=dword:00000001\r\n\"b\"=-\r\n")));
    InMemorySettingsStore changed = document.Model();
    ASSERT_EQ(changed.DeleteValue(QStringLiteral("A"), QStringLiteral("a")),
              settings_result::Success);
    const auto written = RegistryDocument::Read(document.WithModel(changed).Bytes());
    EXPECT_TRUE(written.Model().KeyExists(QStringLiteral("A")));
    EXPECT_TRUE(written.Model() == changed);
}

// Lines of the grammar's edges as regedit reads them, one a file; each value also goes back
// into a file of the store's own making in a form that reads the same.
TEST(RegeditForm, EdgesOfTheGrammarReadAsRegeditReadsThem)
{
    const struct {
        const char* what;
        QString section;
        QString value;
        QString key;
        // A number of two or eight bytes keeps them beside its value: 01 to 08 read as 0x04030201,
        // the first four in little-endian order, with all eight kept. Bytes given here as string
        // literals must not include a zero, as the conversion to QByteArray stops there.
        SettingValue read;
    } cases[] = {
        {"eight-byte number",
         "A",
         "hex(4):01,02,03,04,05,06,07,08",
         "A",
         {SettingType::DWord, {}, 0x04030201, QByteArray::fromHex("0102030405060708")}},
        {"two-byte number",
         "A",
         "hex(4):2a,01",
         "A",
         {SettingType::DWord, {}, 0x12a, QByteArray::fromHex("2a01")}},
        {"number of no bytes", "A", "hex(4):", "A", SettingValue::Number(0)},
        {"three-digit byte", "A", "hex:001,0ff", "A", SettingValue::Bytes("\x01\xff")},
        {"byte after 0x", "A", "hex:0x1f,0X2", "A", SettingValue::Bytes("\x1f\x02")},
        {"blanks after commas", "A", "hex:01,  02,\t03 ; bytes", "A",
         SettingValue::Bytes("\x01\x02\x03")},
        {"empty key parts", "A\\\\B\\", "dword:00000001", "A\\B", SettingValue::Number(1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto document = RegistryDocument::Read(Utf16File(
            QStringLiteral("Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\") +
            c.section + QStringLiteral("]\r\n\"v\"=") + c.value + QStringLiteral("\r\n")));
        EXPECT_TRUE(document.Problems().isEmpty());
        EXPECT_EQ(Stored(document.Model(), c.key, QStringLiteral("v")), c.read);

        InMemorySettingsStore written;
        ASSERT_EQ(written.SetValue(c.key, QStringLiteral("v"), c.read), settings_result::Success);
        // Begins with an empty document, so there is no earlier line to keep and the value must be
        // formatted anew.
        const auto reread =
            RegistryDocument::Read(RegistryDocument::Read({}).WithModel(written).Bytes());
        EXPECT_EQ(Stored(reread.Model(), c.key, QStringLiteral("v")), c.read);
    }
}

// One faulty passage and what the document must say about it. The passage may span several lines
// but must cause exactly one problem, because the test asserts that count.
struct UnreadableLine {
    const char* what;
    QString lines;
    // Counted from 1 over the whole file. The header and a blank line come first, so the first
    // line of the passage is 3 and one below a section line is 4.
    int line;
    std::int32_t problem;
};

// Several entries mark the limits of what other tests accept: a blank after a comma is read but
// one before it is not, 001 is a byte but 100 exceeds ff, and nine digits are refused even though
// 000000001 would fit the number. A section of another hive is reported once, at its section line;
// the value below it brings no second problem.
const UnreadableLine kUnreadable[] = {
    {"value before any section", "@=dword:1", 3, res::ValueOutsideAnyKey},
    {"value in the hive itself", "[HKEY_CURRENT_USER]\r\n@=\"x\"", 4, res::ValueOutsideAnyKey},
    {"other hive", "[HKEY_LOCAL_MACHINE\\Software]\r\n\"hidden\"=dword:1", 3,
     res::KeyOfAnotherHive},
    {"no hive", "[Software]", 3, res::NotARegistryLine},
    {"unclosed section", "[HKEY_CURRENT_USER\\A", 3, res::NoClosingBracket},
    {"not a hex digit", "[HKEY_CURRENT_USER\\A]\r\n@=dword:0000g001", 4, res::BadNumber},
    {"nine digits", "[HKEY_CURRENT_USER\\A]\r\n@=dword:000000001", 4, res::BadNumber},
    {"unterminated text", "[HKEY_CURRENT_USER\\A]\r\n\"a\"=\"b", 4, res::UnterminatedText},
    {"NUL escape", "[HKEY_CURRENT_USER\\A]\r\n\"a\"=\"b\\0\"", 4, res::UnterminatedText},
    {"text after the value", "[HKEY_CURRENT_USER\\A]\r\n\"a\"=\"b\" c", 4, res::TextAfterValue},
    {"byte beyond ff", "[HKEY_CURRENT_USER\\A]\r\n\"a\"=hex:100", 4, res::BadByteList},
    {"blank before a comma", "[HKEY_CURRENT_USER\\A]\r\n\"a\"=hex:01 ,02", 4, res::BadByteList},
    {"blank inside a byte", "[HKEY_CURRENT_USER\\A]\r\n\"a\"=hex:0 1", 4, res::BadByteList},
    {"upper-case DWORD", "[HKEY_CURRENT_USER\\A]\r\n\"a\"=DWORD:00000001", 4,
     res::UnknownValueType},
    {"upper-case HEX(", "[HKEY_CURRENT_USER\\A]\r\n\"a\"=HEX(4):01,00,00,00", 4,
     res::UnknownValueType},
    {"unknown type", "[HKEY_CURRENT_USER\\A]\r\n\"a\"=str:\"x\"", 4, res::UnknownValueType},
    {"no name", "[HKEY_CURRENT_USER\\A]\r\n=\"x\"", 4, res::NotARegistryLine},
    {"no equals sign", "[HKEY_CURRENT_USER\\A]\r\n\"a\" \"x\"", 4, res::NoAssignment},
    {"NUL in a name", QStringLiteral("[HKEY_CURRENT_USER\\A]\r\n\"a") + QChar::Null + "b\"=\"x\"",
     4, res::UnstorableValueName},
    {"unpaired surrogate in a name",
     QStringLiteral("[HKEY_CURRENT_USER\\A]\r\n\"a") + QChar(0xd800) + "\"=\"x\"", 4,
     res::UnstorableValueName},
};

// A readable section follows each faulty passage, which shows that reading resumes there, even
// after a section line that was never closed.
TEST(RegeditForm, ALineNothingCanReadNamesItselfAndCostsNothingElse)
{
    for (const auto& text : kUnreadable) {
        SCOPED_TRACE(text.what);
        const QString file = QStringLiteral("Windows Registry Editor Version 5.00\r\n\r\n") +
                             text.lines +
                             QStringLiteral("\r\n[HKEY_CURRENT_USER\\B]\r\n\"after\"=dword:1\r\n");
        const auto document = RegistryDocument::Read(Utf16File(file));
        const auto problems = document.Problems();
        ASSERT_EQ(problems.size(), 1);
        EXPECT_EQ(problems.front().problem, text.problem);
        EXPECT_EQ(problems.front().line, text.line);
        EXPECT_EQ(Stored(document.Model(), QStringLiteral("B"), QStringLiteral("after")),
                  SettingValue::Number(1));
        // Written back unchanged, line for line.
        EXPECT_EQ(document.WithModel(document.Model()).Bytes(), Utf16File(file));
    }
}

// The input also differs from the store's form by being 8-bit, ending its lines with a bare LF and
// having no blank line at the top. One write has to settle all of this while the value already
// there keeps its place.
TEST(RegeditForm, AFileWithoutTheHeaderIsReadAndGetsItOnTheFirstWrite)
{
    SettingsFolder folder;
    folder.WriteFile("[HKEY_CURRENT_USER\\A]\n@=dword:00000001\n");
    auto store = folder.OpenStore();
    EXPECT_EQ(Stored(*store, QStringLiteral("A"), {}), SettingValue::Number(1));
    ASSERT_EQ(store->SetValue(QStringLiteral("A"), QStringLiteral("b"), SettingValue::Number(2)),
              settings_result::Success);
    EXPECT_EQ(folder.FileContent(),
              Utf16File(QStringLiteral("Windows Registry Editor Version 5.00\r\n"
                                       "\r\n"
                                       "[HKEY_CURRENT_USER\\A]\r\n"
                                       "@=dword:00000001\r\n"
                                       "\"b\"=dword:00000002\r\n")));
    // The missing header is reported although the value below it was read, and the write adds no
    // second report.
    ASSERT_EQ(folder.Reports().size(), 1u);
    EXPECT_TRUE(folder.Reports().front().description.contains(
        QStringLiteral("line 1: the file does not begin")));
}

} // namespace
} // namespace ct380
