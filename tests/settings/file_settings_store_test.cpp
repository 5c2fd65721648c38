#include "settings_folder.h"

#include "shared/registry_tools.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace ct380 {
namespace {

using testing::SettingsFolder;

const QString kKey = QStringLiteral("Software\\Halvorn\\Test");

SettingValue Stored(const SettingsStore& store, const QString& key, const QString& name)
{
    SettingValue value = SettingValue::Text(QStringLiteral("<missing>"));
    store.QueryValue(key, name, value);
    return value;
}

TEST(FileSettingsStore, WritesTheTextOfARegistryExport)
{
    SettingsFolder folder;
    auto store = folder.OpenStore();
    const QString state = WindowPositionSettingKey(QString::fromUtf16(DocWindowState));
    ASSERT_EQ(store->SetValue(state, {}, SettingValue::Number(1)), settings_result::Success);
    ASSERT_EQ(store->SetValue(kKey, QStringLiteral("Path"),
                              SettingValue::Text(QStringLiteral("C:\\Program Files\\\"Q\""))),
              settings_result::Success);
    ASSERT_EQ(store->SetValue(kKey, {}, SettingValue::Text(QStringLiteral("Grüße"))),
              settings_result::Success);
    ASSERT_EQ(store->SetValue(kKey, QStringLiteral("Bytes"),
                              SettingValue::Bytes(QByteArray::fromHex("00ff10"))),
              settings_result::Success);
    ASSERT_EQ(store->SetValue(kKey + QStringLiteral("\\Empty"), QStringLiteral("Lines"),
                              SettingValue::Text(QStringLiteral("a\nb"))),
              settings_result::Success);
    ASSERT_EQ(store->CreateKey(kKey + QStringLiteral("\\Empty\\Leaf")), settings_result::Success);

    EXPECT_EQ(
        QString::fromUtf8(folder.FileContent()),
        QStringLiteral("Windows Registry Editor Version 5.00\n"
                       "\n"
                       "[HKEY_CURRENT_USER\\Software\\Halvorn\\Applications\\CorvaneTevlo380PFD."
                       "Application\\WindowPosition\\DocWindowState]\n"
                       "@=dword:00000001\n"
                       "\n"
                       "[HKEY_CURRENT_USER\\Software\\Halvorn\\Test]\n"
                       "@=\"Grüße\"\n"
                       "\"Bytes\"=hex:00,ff,10\n"
                       "\"Path\"=\"C:\\\\Program Files\\\\\\\"Q\\\"\"\n"
                       "\n"
                       "[HKEY_CURRENT_USER\\Software\\Halvorn\\Test\\Empty]\n"
                       "\"Lines\"=hex(1):61,00,0a,00,62,00,00,00\n"
                       "\n"
                       "[HKEY_CURRENT_USER\\Software\\Halvorn\\Test\\Empty\\Leaf]\n"
                       "\n"));
}

TEST(FileSettingsStore, ValuesKeepTheirTypesAndTextsWhenTheFileIsOpenedAgain)
{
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
        {QStringLiteral("Blob"), SettingValue::Bytes(QByteArray::fromHex("0001feff"))},
        {QStringLiteral("NoBytes"), SettingValue::Bytes(QByteArray())},
        {QStringLiteral("Expandable"),
         SettingValue::Bytes(QByteArray::fromHex("250000"), static_cast<SettingType>(2))},
        {QString(), SettingValue::Number(7)},
    };
    const QString key = kKey + QStringLiteral("\\Ünïcode key with \"quotes\" and ]");
    SettingsFolder folder;
    {
        auto store = folder.OpenStore();
        for (const auto& [name, value] : values)
            ASSERT_EQ(store->SetValue(key, name, value), settings_result::Success);
    }
    auto reopened = folder.OpenStore();
    for (const auto& [name, value] : values) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(Stored(*reopened, key.toUpper(), name), value);
    }
    EXPECT_EQ(reopened->ValueNames(key).size(), static_cast<qsizetype>(values.size()));
    EXPECT_TRUE(folder.Reports().empty());
}

TEST(FileSettingsStore, ReadsAFileAPersonWrote)
{
    SettingsFolder folder;
    folder.WriteFile("\xef\xbb\xbfWindows Registry Editor Version 5.00\r\n"
                     "\r\n"
                     "; defaults for the test\r\n"
                     "[hkey_current_user\\Software\\Halvorn\\Test]\r\n"
                     "@ = DWORD:2A\r\n"
                     "\"Bytes\"=hex:01,02,\\\r\n"
                     "  03,FF\r\n"
                     "\"Wide\"=hex(1):41,00,42,00,00,00\r\n"
                     "\"Number\"=hex(4):2a,01,00,00\r\n"
                     "\"Text\"=\"ok\"   \r\n");
    auto store = folder.OpenStore();
    EXPECT_EQ(Stored(*store, kKey, {}), SettingValue::Number(42));
    EXPECT_EQ(Stored(*store, kKey, QStringLiteral("Bytes")),
              SettingValue::Bytes(QByteArray::fromHex("010203ff")));
    EXPECT_EQ(Stored(*store, kKey, QStringLiteral("Wide")),
              SettingValue::Text(QStringLiteral("AB")));
    EXPECT_EQ(Stored(*store, kKey, QStringLiteral("Number")), SettingValue::Number(0x12a));
    EXPECT_EQ(Stored(*store, kKey, QStringLiteral("Text")),
              SettingValue::Text(QStringLiteral("ok")));
    EXPECT_TRUE(folder.Reports().empty());
}

TEST(FileSettingsStore, ReadsAnExportInUtf16)
{
    SettingsFolder folder;
    const QString text = QStringLiteral("Windows Registry Editor Version 5.00\r\n\r\n"
                                        "[HKEY_CURRENT_USER\\Software\\Halvorn\\Test]\r\n"
                                        "\"Name\"=\"Ärger\"\r\n");
    QByteArray bytes("\xff\xfe", 2);
    for (const QChar c : text)
        bytes.append(static_cast<char>(c.unicode() & 0xff))
            .append(static_cast<char>(c.unicode() >> 8));
    folder.WriteFile(bytes);
    EXPECT_EQ(Stored(*folder.OpenStore(), kKey, QStringLiteral("Name")),
              SettingValue::Text(QStringLiteral("Ärger")));
}

TEST(FileSettingsStore, ReadsSeeWhatAnotherStoreWroteSince)
{
    SettingsFolder folder;
    auto reader = folder.OpenStore();
    auto writer = folder.OpenStore();
    EXPECT_FALSE(reader->KeyExists(kKey));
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
    ASSERT_EQ(first->SetValue(kKey, QStringLiteral("C"), SettingValue::Number(3)),
              settings_result::Success);
    auto reopened = folder.OpenStore();
    EXPECT_EQ(reopened->ValueNames(kKey), (QStringList{"A", "B", "C"}));
}

TEST(FileSettingsStore, AChangeThatChangesNothingLeavesTheFileAlone)
{
    SettingsFolder folder;
    folder.WriteFile("Windows Registry Editor Version 5.00\n\n; kept\n"
                     "[HKEY_CURRENT_USER\\Software\\Halvorn\\Test]\n@=dword:00000005\n");
    const QByteArray before = folder.FileContent();
    const auto inode = folder.FileInode();
    auto store = folder.OpenStore();
    EXPECT_EQ(store->SetValue(kKey, {}, SettingValue::Number(5)), settings_result::Success);
    EXPECT_EQ(store->CreateKey(kKey.toLower()), settings_result::Success);
    EXPECT_EQ(store->DeleteValue(kKey, QStringLiteral("Missing")), settings_result::FileNotFound);
    EXPECT_EQ(store->DeleteKey(kKey + QStringLiteral("\\Missing")), settings_result::FileNotFound);
    EXPECT_EQ(folder.FileContent(), before);
    EXPECT_EQ(folder.FileInode(), inode);
}

TEST(FileSettingsStore, NamesThatWouldBreakALineAreRefused)
{
    SettingsFolder folder;
    auto store = folder.OpenStore();
    EXPECT_EQ(store->CreateKey(QStringLiteral("Software\\Two\nLines")),
              settings_result::InvalidParameter);
    EXPECT_EQ(store->SetValue(kKey, QStringLiteral("a\rb"), SettingValue::Number(1)),
              settings_result::InvalidParameter);
    EXPECT_FALSE(QFile::exists(folder.FilePath()));
}

TEST(FileSettingsStore, NothingIsReadOrWrittenBeforeTheFirstCall)
{
    SettingsFolder folder;
    const QString nested = folder.Path() + QStringLiteral("/Halvorn");
    auto store = std::make_shared<FileSettingsStore>(nested);
    EXPECT_FALSE(QFile::exists(nested));
    EXPECT_FALSE(store->KeyExists(kKey));
    EXPECT_FALSE(QFile::exists(nested));
    EXPECT_EQ(store->SetValue(kKey, {}, SettingValue::Number(1)), settings_result::Success);
    EXPECT_TRUE(QFile::exists(nested + QStringLiteral("/registry.reg")));
}

// Child side of the two-process test: run by the parent with the folder and a name in the
// environment, never on its own.
constexpr char kChildFolder[] = "CT380_SETTINGS_CHILD_FOLDER";
constexpr char kChildName[] = "CT380_SETTINGS_CHILD_NAME";
constexpr int kValuesPerChild = 50;
const QString kSharedKey = QStringLiteral("Software\\Halvorn\\Shared");

TEST(SettingsChildProcess, DISABLED_WritesItsValues)
{
    const QString folder = qEnvironmentVariable(kChildFolder);
    const QString name = qEnvironmentVariable(kChildName);
    ASSERT_FALSE(folder.isEmpty());
    SetCurrentUserStore(std::make_shared<FileSettingsStore>(folder));
    for (int i = 0; i < kValuesPerChild; ++i)
        ASSERT_EQ(SaveRegistryLong(HKEY_CURRENT_USER, kSharedKey, name + QString::number(i), i),
                  settings_result::Success);
    SetCurrentUserStore(nullptr);
}

TEST(FileSettingsStore, TwoProcessesWritingAtOnceKeepEachOthersValues)
{
    SettingsFolder folder;
    const QStringList names = {QStringLiteral("first"), QStringLiteral("second")};
    std::vector<std::unique_ptr<QProcess>> children;
    for (const QString& name : names) {
        auto child = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(kChildFolder, folder.Path());
        environment.insert(kChildName, name);
        child->setProcessEnvironment(environment);
        child->setProcessChannelMode(QProcess::MergedChannels);
        child->start(
            QCoreApplication::applicationFilePath(),
            {QStringLiteral("--gtest_also_run_disabled_tests"),
             QStringLiteral("--gtest_filter=SettingsChildProcess.DISABLED_WritesItsValues")});
        children.push_back(std::move(child));
    }
    constexpr int kChildTimeoutMs = 120000;
    for (auto& child : children) {
        ASSERT_TRUE(child->waitForFinished(kChildTimeoutMs));
        EXPECT_EQ(child->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(child->exitCode(), 0) << child->readAll().toStdString();
    }
    SetCurrentUserStore(folder.OpenStore());
    std::int32_t root = HKEY_CURRENT_USER;
    QString key = kSharedKey;
    for (const QString& name : names) {
        for (int i = 0; i < kValuesPerChild; ++i) {
            QString valueName = name + QString::number(i);
            std::int32_t value = -1;
            EXPECT_TRUE(ReadRegistryLong(root, key, value, valueName)) << valueName.toStdString();
            EXPECT_EQ(value, i);
        }
    }
    SetCurrentUserStore(nullptr);
    EXPECT_TRUE(folder.AsideFiles().isEmpty());
}

} // namespace
} // namespace ct380
