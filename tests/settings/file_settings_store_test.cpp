// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "settings_folder.h"

#include "shared/registry_tools.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>

namespace ct380 {
namespace {

using testing::SettingsFolder;

// Runs FileSettingsStore against real files in a SettingsFolder. The tests write through one or
// more stores, or place a file by hand, and then compare the values read, the raw file, its
// permissions or the reports the folder collected. Several stores on one folder stand for several
// programs sharing the file, so reads and writes have to take in what the others did. The last
// test goes further and starts this program twice as child processes that write at the same time,
// passing them their folder and name through the environment.
const QString kKey = QStringLiteral("Software\\Halvorn\\Test");

// The result of the query is dropped. The value starts as a text that no test expects, so a query
// that leaves it alone shows up as a mismatch instead of passing for an empty text.
SettingValue Stored(const SettingsStore& store, const QString& key, const QString& name)
{
    SettingValue value = SettingValue::Text(QStringLiteral("<missing>"));
    store.QueryValue(key, name, value);
    return value;
}

TEST(FileSettingsStore, ValuesKeepTheirTypesAndTextsWhenTheFileIsOpenedAgain)
{
    // The values sit close to each other on purpose: the text "42" must not come back as the
    // number 42, nor empty bytes as an empty text. Others hold characters with a meaning in the
    // file's syntax, a null character or half a surrogate pair. The row without a name is the
    // key's unnamed value.
    const std::vector<std::pair<QString, SettingValue>> values = {
        {QStringLiteral("Number"), SettingValue::Number(42)},
        {QStringLiteral("Largest"), SettingValue::Number(0xffffffffu)},
        {QStringLiteral("Digits"), SettingValue::Text(QStringLiteral("42"))},
        {QStringLiteral("Empty"), SettingValue::Text(QString())},
        {QStringLiteral("Quote"), SettingValue::Text(QStringLiteral("say \"hi\""))},
        {QStringLiteral("Backslashes"), SettingValue::Text(QStringLiteral("\\\\server\\share\\"))},
        {QStringLiteral("Unicode"), SettingValue::Text(QStringLiteral("Grüße ✓ 日本語 😀"))},
        {QStringLiteral("Lines"), SettingValue::Text(QStringLiteral("one\r\ntwo\n"))},
        {QStringLiteral("Zero"), SettingValue::Text(QStringLiteral("a") + QChar::Null)},
        {QStringLiteral("a \"quoted\\\" name"), SettingValue::Text(QStringLiteral("x"))},
        {QStringLiteral("Two\r\nlines"), SettingValue::Text(QStringLiteral("y"))},
        {QStringLiteral("Unpaired"), SettingValue::Text(QStringLiteral("z") + QChar(0xd800))},
        {QStringLiteral("Blob"), SettingValue::Bytes(QByteArray::fromHex("0001feff"))},
        {QStringLiteral("NoBytes"), SettingValue::Bytes(QByteArray())},
        {QStringLiteral("Expandable"),
         SettingValue::Bytes(QByteArray::fromHex("250000"), static_cast<SettingType>(2))},
        {QString(), SettingValue::Number(7)},
    };
    // The key holds quotes and a closing bracket, the character that also ends a key's line in the
    // file.
    const QString key = kKey + QStringLiteral("\\Ünïcode key with \"quotes\" and ]");
    SettingsFolder folder;
    {
        // This store is gone at the end of the block, so the checks below read what reached the
        // file and not what the writer remembered.
        auto store = folder.OpenStore();
        for (const auto& [name, value] : values)
            ASSERT_EQ(store->SetValue(key, name, value), settings_result::Success);
    }
    auto reopened = folder.OpenStore();
    for (const auto& [name, value] : values) {
        SCOPED_TRACE(name.toStdString());
        // Written in one case and read in another: key names match regardless of case, letters
        // outside ASCII included.
        EXPECT_EQ(Stored(*reopened, key.toUpper(), name), value);
    }
    // Catches two names that were merged into one as well as a value nobody wrote.
    EXPECT_EQ(reopened->ValueNames(key).size(), static_cast<qsizetype>(values.size()));
    EXPECT_TRUE(folder.Reports().empty());
}

TEST(FileSettingsStore, ReadsAFileAPersonWrote)
{
    SettingsFolder folder;
    // Uses spellings a person may choose: a lower-case root key, a comment line, blanks around "="
    // and after a value, a short dword, and a hex list continued on the next line after a
    // backslash.
    folder.WriteFile("\xef\xbb\xbfWindows Registry Editor Version 5.00\r\n"
                     "\r\n"
                     "; defaults for the test\r\n"
                     "[hkey_current_user\\Software\\Halvorn\\Test]\r\n"
                     "@ = dword:2A\r\n"
                     "\"Bytes\"=hex:01,02,\\\r\n"
                     "  03,FF\r\n"
                     "\"Wide\"=hex(1):41,c3,a4,00\r\n"
                     "\"Number\"=hex(4):2a,01,00,00\r\n"
                     "\"Text\"=\"ok\"   \r\n");
    auto store = folder.OpenStore();
    // The digits of a dword are hexadecimal, so 2A is 42, and "@" stands for the unnamed value.
    EXPECT_EQ(Stored(*store, kKey, {}), SettingValue::Number(42));
    // The continued line joins the first: 01,02 and 03,FF give the four bytes 010203ff.
    EXPECT_EQ(Stored(*store, kKey, QStringLiteral("Bytes")),
              SettingValue::Bytes(QByteArray::fromHex("010203ff")));
    // A text's bytes in an 8-bit file are in its code page, here UTF-8.
    EXPECT_EQ(Stored(*store, kKey, QStringLiteral("Wide")),
              SettingValue::Text(QStringLiteral("Aä")));
    // The bytes of a hex(4) value run from lowest to highest, so 2a,01,00,00 is 0x0000012a.
    EXPECT_EQ(Stored(*store, kKey, QStringLiteral("Number")), SettingValue::Number(0x12a));
    EXPECT_EQ(Stored(*store, kKey, QStringLiteral("Text")),
              SettingValue::Text(QStringLiteral("ok")));
    EXPECT_TRUE(folder.Reports().empty());
}

// regedit reads UTF-16LE after its mark and any other file in the ANSI code page 1252; this
// reads UTF-16 either way round without a mark, and UTF-8 after its mark, too.
TEST(FileSettingsStore, ReadsUtf16EitherWayUtf8AfterItsMarkAndAnyOtherFileAsAnsi)
{
    const QString text = QStringLiteral("Windows Registry Editor Version 5.00\r\n\r\n"
                                        "[HKEY_CURRENT_USER\\Software\\Halvorn\\Test]\r\n"
                                        "\"Name\"=\"Ärger\"\r\n");
    QByteArray bigEndian("\xfe\xff", 2);
    // Puts the high byte first: "Ä" is U+00C4 and becomes 00 c4.
    for (const QChar c : text)
        bigEndian.append(static_cast<char>(c.unicode() >> 8))
            .append(static_cast<char>(c.unicode() & 0xff));
    const QString read = QStringLiteral("Ärger");
    // The same text in seven encodings. Without its mark, UTF-8 is taken as code page 1252: "Ä" is
    // stored as c3 84, which reads as "Ã" followed by U+201E, and this is the expected result for
    // that row.
    const struct {
        const char* what;
        QByteArray bytes;
        QString name;
    } encodings[] = {
        {"UTF-16LE with a mark", testing::Utf16File(text), read},
        {"UTF-16LE without one", testing::Utf16File(text).mid(2), read},
        {"UTF-16BE with a mark", bigEndian, read},
        {"UTF-16BE without one", bigEndian.mid(2), read},
        {"UTF-8 with a mark", "\xef\xbb\xbf" + text.toUtf8(), read},
        {"UTF-8 without one, read as regedit reads it", text.toUtf8(),
         QStringLiteral("Ã\u201erger")},
        {"code page 1252", text.toLatin1(), read},
    };
    for (const auto& [what, bytes, name] : encodings) {
        SCOPED_TRACE(what);
        SettingsFolder folder;
        folder.WriteFile(bytes);
        EXPECT_EQ(Stored(*folder.OpenStore(), kKey, QStringLiteral("Name")),
                  SettingValue::Text(name));
        EXPECT_TRUE(folder.Reports().empty());
    }
}

TEST(FileSettingsStore, ReadsSeeWhatAnotherStoreWroteSince)
{
    SettingsFolder folder;
    // Both stores are opened before the file exists and stay open, so the reader has to notice
    // each later change by itself.
    auto reader = folder.OpenStore();
    auto writer = folder.OpenStore();
    EXPECT_FALSE(reader->KeyExists(kKey));
    // The writes follow each other closely and differ only in one number, so the reader must not
    // miss a quick, small change.
    for (std::uint32_t value = 1; value <= 3; ++value) {
        ASSERT_EQ(writer->SetValue(kKey, {}, SettingValue::Number(value)),
                  settings_result::Success);
        EXPECT_EQ(Stored(*reader, kKey, {}), SettingValue::Number(value));
    }
    ASSERT_EQ(writer->DeleteKey(kKey), settings_result::Success);
    EXPECT_FALSE(reader->KeyExists(kKey));
}

TEST(FileSettingsStore, WritesMergeWithWhatAnotherStoreWroteSince)
{
    SettingsFolder folder;
    auto first = folder.OpenStore();
    auto second = folder.OpenStore();
    ASSERT_EQ(first->SetValue(kKey, QStringLiteral("A"), SettingValue::Number(1)),
              settings_result::Success);
    ASSERT_EQ(second->SetValue(kKey, QStringLiteral("B"), SettingValue::Number(2)),
              settings_result::Success);
    // When first last wrote, the file held only A. Writing that state back with C added would lose
    // B, so it has to take in the file's current content before it writes.
    ASSERT_EQ(first->SetValue(kKey, QStringLiteral("C"), SettingValue::Number(3)),
              settings_result::Success);
    auto reopened = folder.OpenStore();
    EXPECT_EQ(reopened->ValueNames(kKey), (QStringList{"A", "B", "C"}));
}

TEST(FileSettingsStore, TheGenerationFollowsTheFileWhoeverChangesIt)
{
    testing::SettingsFolder folder;
    const auto store = folder.OpenStore();
    const auto other = folder.OpenStore();
    const QString key = QStringLiteral("Software\\Halvorn");
    // Generations are compared only for being equal or different. The test does not ask that they
    // grow, just that they hold still while the file does.
    const std::uint64_t empty = store->Generation();
    EXPECT_EQ(store->Generation(), empty) << "no file, twice";

    ASSERT_EQ(other->SetValue(key, {}, SettingValue::Text(QStringLiteral("a"))),
              settings_result::Success);
    const std::uint64_t written = store->Generation();
    EXPECT_NE(written, empty) << "another store's write";
    EXPECT_EQ(store->Generation(), written);

    // Removing the file behind the store's back counts as a change too, and the keys it held must
    // be gone with it.
    ASSERT_TRUE(QFile::remove(folder.FilePath()));
    const std::uint64_t removed = store->Generation();
    EXPECT_NE(removed, written) << "the file removed";
    EXPECT_EQ(store->Generation(), removed);
    EXPECT_FALSE(store->KeyExists(key));
}

TEST(FileSettingsStore, AChangeThatChangesNothingLeavesTheFileAlone)
{
    SettingsFolder folder;
    // The comment line and the bare line feeds are details that a rewrite of the file could lose.
    folder.WriteFile("Windows Registry Editor Version 5.00\n\n; kept\n"
                     "[HKEY_CURRENT_USER\\Software\\Halvorn\\Test]\n@=dword:00000005\n");
    const QByteArray before = folder.FileContent();
    // Equal content could also come from replacing the file with an identical copy; an unchanged
    // inode rules that out.
    const auto inode = folder.FileInode();
    auto store = folder.OpenStore();
    // None of the four calls has anything to change: the value is already 5, the key exists in
    // another case, and both deletions name something that is not there.
    EXPECT_EQ(store->SetValue(kKey, {}, SettingValue::Number(5)), settings_result::Success);
    EXPECT_EQ(store->CreateKey(kKey.toLower()), settings_result::Success);
    EXPECT_EQ(store->DeleteValue(kKey, QStringLiteral("Missing")), settings_result::FileNotFound);
    EXPECT_EQ(store->DeleteKey(kKey + QStringLiteral("\\Missing")), settings_result::FileNotFound);
    EXPECT_EQ(folder.FileContent(), before);
    EXPECT_EQ(folder.FileInode(), inode);
    EXPECT_FALSE(QFile::exists(folder.FilePath() + QStringLiteral(".lock")))
        << "no writer's lock was taken";
}

// A line break is refused in a key name, though the round-trip test shows that value names may
// hold one. A null character and either half of a surrogate pair are refused in names, while value
// texts may contain them.
TEST(FileSettingsStore, NamesTheFileCouldNotTellApartAreRefused)
{
    SettingsFolder folder;
    auto store = folder.OpenStore();
    EXPECT_EQ(store->CreateKey(QStringLiteral("Software\\Two\nLines")),
              settings_result::InvalidParameter);
    EXPECT_EQ(store->SetValue(kKey, QStringLiteral("a") + QChar::Null, SettingValue::Number(1)),
              settings_result::InvalidParameter);
    EXPECT_EQ(store->SetValue(kKey, QStringLiteral("a") + QChar(0xd800), SettingValue::Number(1)),
              settings_result::InvalidParameter);
    EXPECT_EQ(store->SetValue(kKey + QChar(0xdfff), {}, SettingValue::Number(1)),
              settings_result::InvalidParameter);
    // The refusal comes before anything is written, so no file is left behind.
    EXPECT_FALSE(QFile::exists(folder.FilePath()));
}

TEST(FileSettingsStore, NothingIsReadOrWrittenBeforeTheFirstCall)
{
    SettingsFolder folder;
    const QString nested = folder.Path() + QStringLiteral("/Halvorn");
    auto store = std::make_shared<FileSettingsStore>(nested);
    EXPECT_FALSE(QFile::exists(nested));
    // Reading a missing file just finds no key; the folder is still not created. Only the write
    // below does that.
    EXPECT_FALSE(store->KeyExists(kKey));
    EXPECT_FALSE(QFile::exists(nested));
    EXPECT_EQ(store->SetValue(kKey, {}, SettingValue::Number(1)), settings_result::Success);
    EXPECT_TRUE(QFile::exists(nested + QStringLiteral("/registry.reg")));
}

TEST(FileSettingsStore, TheFolderAndTheFileAreTheUsersAlone)
{
    SettingsFolder folder;
    // With the mask at 0 the modes checked below come from the store alone; a strict mask could
    // hide one that is too open. It is put back before the first assertion, so a failure cannot
    // leave it at 0.
    const mode_t umask = ::umask(0);
    const QString nested = folder.Path() + QStringLiteral("/config/Halvorn");
    const auto set = FileSettingsStore(nested).SetValue(kKey, {}, SettingValue::Number(1));
    ::umask(umask);
    ASSERT_EQ(set, settings_result::Success);
    // The parent folder did not exist either, so it has to be created with the same mode as the
    // folder itself.
    EXPECT_EQ(SettingsFolder::ModeOf(folder.Path() + QStringLiteral("/config")), 0700u);
    EXPECT_EQ(SettingsFolder::ModeOf(nested), 0700u);
    EXPECT_EQ(SettingsFolder::ModeOf(nested + QStringLiteral("/registry.reg")), 0600u);
    EXPECT_EQ(SettingsFolder::ModeOf(nested + QStringLiteral("/registry.reg.lock")), 0600u);
}

// With no home and no XDG_CONFIG_HOME there is no file to name: the report says which folder
// is missing instead of naming an empty path.
TEST(FileSettingsStore, AStoreWithoutAFolderSaysWhichFolderIsMissing)
{
    SettingsFolder folder;
    // The braces matter: with parentheses this line would declare a function.
    FileSettingsStore nowhere{QString()};
    EXPECT_EQ(nowhere.SetValue(kKey, {}, SettingValue::Number(1)), settings_result::AccessDenied);
    ASSERT_EQ(folder.Reports().size(), 1u);
    const QString text = folder.Reports()[0].description;
    // " in :" is what a message would contain if the empty path were put into it.
    EXPECT_FALSE(text.contains(QStringLiteral(" in :"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("no configuration folder"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("XDG_CONFIG_HOME"))) << text.toStdString();
}

TEST(FileSettingsStore, AWriteThatFailsIsReportedOnceUntilOneSucceeds)
{
    SettingsFolder folder;
    // A file where the folder should be: the folder cannot be made, even by root.
    const QString blocked = folder.Path() + QStringLiteral("/blocked");
    // Opening for writing creates the file, and the temporary QFile closes it again at once.
    QFile(blocked).open(QIODevice::WriteOnly);
    FileSettingsStore nowhere(blocked + QStringLiteral("/Halvorn"));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(nowhere.SetValue(kKey, {}, SettingValue::Number(i)),
                  settings_result::AccessDenied);
    // Three writes failed, but only the first is reported.
    ASSERT_EQ(folder.Reports().size(), 1u);
    EXPECT_EQ(folder.Reports()[0].procedure, QStringLiteral("RegistryTools"));
    EXPECT_TRUE(
        folder.Reports()[0].description.contains(QStringLiteral("folder cannot be created")))
        << folder.Reports()[0].description.toStdString();

    auto store = folder.OpenStore();
    ASSERT_EQ(store->SetValue(kKey, {}, SettingValue::Number(1)), settings_result::Success);
    const QByteArray before = folder.FileContent();
    // A rename over the file would need rights on the folder only, so the store itself has to
    // respect the read-only mode.
    ASSERT_TRUE(QFile::setPermissions(folder.FilePath(), QFile::ReadOwner));
    for (int i = 2; i < 5; ++i)
        EXPECT_EQ(store->SetValue(kKey, {}, SettingValue::Number(i)),
                  settings_result::AccessDenied);
    EXPECT_EQ(folder.FileContent(), before);
    // One report from the blocked store and one from this store's first refusal; the two refusals
    // after it stay silent.
    ASSERT_EQ(folder.Reports().size(), 2u);
    EXPECT_TRUE(folder.Reports()[1].description.contains(QStringLiteral("read-only")));

    ASSERT_TRUE(QFile::setPermissions(folder.FilePath(), QFile::ReadOwner | QFile::WriteOwner));
    // This success ends the silence, so the next refusal is reported again and brings the count to
    // three.
    EXPECT_EQ(store->SetValue(kKey, {}, SettingValue::Number(5)), settings_result::Success);
    ASSERT_TRUE(QFile::setPermissions(folder.FilePath(), QFile::ReadOwner));
    EXPECT_EQ(store->SetValue(kKey, {}, SettingValue::Number(6)), settings_result::AccessDenied);
    EXPECT_EQ(folder.Reports().size(), 3u);
}

// Child side of the two-process test: run by the parent with the folder and a name in the
// environment, never on its own. It writes its own key as fast as it can until the time is up,
// each write checked to have kept the one before, and prints how many it made.
constexpr char kChildFolder[] = "CT380_SETTINGS_CHILD_FOLDER";
constexpr char kChildName[] = "CT380_SETTINGS_CHILD_NAME";
// How long each writer runs; a soak run sets a minute.
constexpr char kSoakSeconds[] = "CT380_SETTINGS_SOAK_SECONDS";
constexpr int kDefaultSoakSeconds = 2;
// Names are reused after this many writes, so a key holds at most 64 values however long a run
// lasts.
constexpr int kNamesPerChild = 64;
// Each child writes to a subkey named after itself, so the two share the file but never a value.
const QString kSharedKey = QStringLiteral("Software\\Halvorn\\Shared");

// The names go round: 0 and 64 both give "v0", and 65 gives "v1".
QString ValueName(int i)
{
    return QStringLiteral("v") + QString::number(i % kNamesPerChild);
}

TEST(SettingsChildProcess, DISABLED_WritesItsValues)
{
    const QString folder = qEnvironmentVariable(kChildFolder);
    QString key = kSharedKey + QLatin1Char('\\') + qEnvironmentVariable(kChildName);
    ASSERT_FALSE(folder.isEmpty());
    // Gives 0 if the variable is unset or not a number, and the default time then applies.
    const int seconds = qEnvironmentVariableIntValue(kSoakSeconds);
    const auto end = std::chrono::steady_clock::now() +
                     std::chrono::seconds(seconds > 0 ? seconds : kDefaultSoakSeconds);
    // The registry functions below are not handed a store, so the shared folder has to be
    // installed as the current user's store.
    SetCurrentUserStore(std::make_shared<FileSettingsStore>(folder));
    int written = 0;
    std::int32_t root = HKEY_CURRENT_USER;
    // A slow machine (a sanitizer build, many tests at once) still writes every name more than
    // once, or the check of the last value of each name would have nothing to check.
    for (; std::chrono::steady_clock::now() < end || written <= kNamesPerChild; ++written) {
        // The value written is the running count, so each name ends up with the number of its
        // latest write.
        ASSERT_EQ(SaveRegistryLong(HKEY_CURRENT_USER, key, ValueName(written), written),
                  settings_result::Success);
        if (written == 0)
            continue;
        QString previous = ValueName(written - 1);
        std::int32_t value = -1;
        ASSERT_TRUE(ReadRegistryLong(root, key, value, previous));
        // Reads the previous name only after the current write. After writing 64 to "v0", "v63"
        // must still hold 63; a write that put back an outdated file would show here.
        ASSERT_EQ(value, written - 1);
    }
    SetCurrentUserStore(nullptr);
    // The parent looks for "written=" in the output and reads the count from it.
    std::printf("written=%d\n", written);
}

TEST(FileSettingsStore, TwoProcessesWritingAsFastAsTheyCanAreNeverRefusedAndLoseNothing)
{
    SettingsFolder folder;
    const QStringList names = {QStringLiteral("first"), QStringLiteral("second")};
    // QProcess can be neither copied nor moved, so the vector holds pointers.
    std::vector<std::unique_ptr<QProcess>> children;
    for (const QString& name : names) {
        auto child = std::make_unique<QProcess>();
        // Starts from the parent's environment, so a soak time set for the parent reaches the
        // children as well.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(kChildFolder, folder.Path());
        environment.insert(kChildName, name);
        child->setProcessEnvironment(environment);
        // With both channels merged, a single readAll() returns the count and any failure
        // messages.
        child->setProcessChannelMode(QProcess::MergedChannels);
        // Starts this same test program again. The filter selects the child test alone, and the
        // other flag is needed because gtest skips tests whose name begins with DISABLED_.
        child->start(
            QCoreApplication::applicationFilePath(),
            {QStringLiteral("--gtest_also_run_disabled_tests"),
             QStringLiteral("--gtest_filter=SettingsChildProcess.DISABLED_WritesItsValues")});
        children.push_back(std::move(child));
    }
    // Ten minutes, which also limits how long a soak run can last.
    constexpr int kChildTimeoutMs = 600000;
    SetCurrentUserStore(folder.OpenStore());
    for (qsizetype c = 0; c < names.size(); ++c) {
        auto& child = children[static_cast<std::size_t>(c)];
        // Both children are already running by now, so waiting for them one after the other does
        // not keep them from overlapping.
        ASSERT_TRUE(child->waitForFinished(kChildTimeoutMs));
        const QString output = QString::fromLocal8Bit(child->readAll());
        EXPECT_EQ(child->exitStatus(), QProcess::NormalExit);
        // A failed assertion in the child ends it with a non-zero exit code, and its output is
        // then shown here.
        ASSERT_EQ(child->exitCode(), 0) << output.toStdString();
        const qsizetype at = output.indexOf(QStringLiteral("written="));
        ASSERT_GE(at, 0) << output.toStdString();
        // 8 is the length of "written=". The text is cut at the line's end, as gtest prints more
        // after it: "written=130" gives 130.
        const int written = output.mid(at + 8).section(QLatin1Char('\n'), 0, 0).toInt();
        std::printf("%s wrote %d times\n", qPrintable(names[c]), written);
        // Keeps the loop's start above 0 and makes sure that names were written more than once.
        ASSERT_GT(written, kNamesPerChild);
        // The last value each name was given is the one the file holds.
        std::int32_t root = HKEY_CURRENT_USER;
        QString key = kSharedKey + QLatin1Char('\\') + names[c];
        // The last 64 writes cover each name exactly once. With 130 writes, i runs from 66 to 129,
        // that is from "v2" to "v63" and then "v0" and "v1".
        for (int i = written - kNamesPerChild; i < written; ++i) {
            QString valueName = ValueName(i);
            std::int32_t value = -1;
            EXPECT_TRUE(ReadRegistryLong(root, key, value, valueName));
            EXPECT_EQ(value, i);
        }
    }
    SetCurrentUserStore(nullptr);
    // Covers the reports collected in this process; a child's trouble shows in its exit code.
    EXPECT_TRUE(folder.Reports().empty());
}

} // namespace
} // namespace ct380
