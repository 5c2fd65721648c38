// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "settings_folder.h"

#include "shared/registry_tools.h"

#include <gtest/gtest.h>

#include <limits>

namespace ct380 {
namespace {

using testing::SettingsFolder;

// Every test works on a file store of its own installed as the current user's store.
class RegistryTools : public ::testing::Test {
protected:
    // The members are initialized before this body runs, so store_ is already open when it is
    // installed.
    RegistryTools() { SetCurrentUserStore(store_); }
    // Runs before the members are destroyed, so the installed store is taken away while its folder
    // still exists.
    ~RegistryTools() override { SetCurrentUserStore(nullptr); }

    // Hands ReadRegistryLong variables of its own, so tests can pass constants and literals. The
    // default name is empty and means the key's default value.
    bool Read(const QString& subKey, std::int32_t& value, const QString& valueName = {})
    {
        std::int32_t root = HKEY_CURRENT_USER;
        QString key = subKey;
        QString name = valueName;
        return ReadRegistryLong(root, key, value, name);
    }

    SettingsFolder folder_;
    // Must stay below folder_: members are initialized in the order of declaration, and opening
    // the store needs the folder's path.
    std::shared_ptr<FileSettingsStore> store_ = folder_.OpenStore();
    const QString width_ = QStringLiteral(
        "Software\\Halvorn\\Applications\\CorvaneTevlo380PFD.Application\\WindowPosition"
        "\\DocWindowWidth");
};

TEST_F(RegistryTools, TheWindowSettingsLiveBelowTheApplicationsKey)
{
    EXPECT_EQ(WindowPositionSettingKey(QString::fromUtf16(DocWindowState)),
              QStringLiteral("Software\\Halvorn\\Applications\\CorvaneTevlo380PFD.Application"
                             "\\WindowPosition\\DocWindowState"));
    EXPECT_EQ(WindowPositionSettingKey(QString::fromUtf16(DocWindowWidth)), width_);
    // section with -1 takes the part after the last backslash, here the name of the setting.
    EXPECT_EQ(WindowPositionSettingKey(QString::fromUtf16(DocWindowHeight)).section('\\', -1),
              QStringLiteral("DocWindowHeight"));
    // The handle has its top bit set, so as a signed 32-bit number it is negative, -2147483647.
    EXPECT_EQ(HKEY_CURRENT_USER, static_cast<std::int32_t>(0x80000001u));
}

TEST_F(RegistryTools, SavingToAMissingKeyCreatesItAndTheNumberReadsBack)
{
    const std::int32_t numbers[] = {0,
                                    1,
                                    -2,
                                    1024,
                                    std::numeric_limits<std::int32_t>::max(),
                                    std::numeric_limits<std::int32_t>::min()};
    for (const std::int32_t number : numbers) {
        SCOPED_TRACE(number);
        // Clears the whole tree before each number, so every save has to create all levels of the
        // path again.
        store_->DeleteKey(QStringLiteral("Software"));
        ASSERT_FALSE(store_->KeyExists(width_));
        EXPECT_EQ(SaveRegistryLong(HKEY_CURRENT_USER, width_, {}, number),
                  settings_result::Success);
        // Differs from all the numbers in the table, so a read that returns true without setting
        // the output is caught.
        std::int32_t value = 12345;
        EXPECT_TRUE(Read(width_, value));
        EXPECT_EQ(value, number);
        SettingValue stored;
        // A second store opened on the folder has to find the number in the file, not just in the
        // memory of store_.
        ASSERT_EQ(folder_.OpenStore()->QueryValue(width_, {}, stored), settings_result::Success);
        // Numbers are stored unsigned with the same bits: -2 is kept as 0xfffffffe.
        EXPECT_EQ(stored, SettingValue::Number(static_cast<std::uint32_t>(number)));
    }
    // The loop ends with the smallest number, whose bits are 80000000. The mark is cut from the
    // text searched for, as it stands only at the start of a file.
    EXPECT_TRUE(folder_.FileContent().contains(
        testing::Utf16File(QStringLiteral("\\WindowPosition\\DocWindowWidth]\r\n"
                                          "@=dword:80000000\r\n"))
            .mid(2)));
}

TEST_F(RegistryTools, ANamedValueIsSavedBesideTheDefaultOne)
{
    ASSERT_EQ(SaveRegistryLong(HKEY_CURRENT_USER, width_, {}, 1), settings_result::Success);
    ASSERT_EQ(SaveRegistryLong(HKEY_CURRENT_USER, width_, QStringLiteral("Other"), 2),
              settings_result::Success);
    std::int32_t value = 0;
    EXPECT_TRUE(Read(width_, value));
    EXPECT_EQ(value, 1);
    // The value was saved as Other; names are found whatever their case.
    EXPECT_TRUE(Read(width_, value, QStringLiteral("other")));
    EXPECT_EQ(value, 2);
}

TEST_F(RegistryTools, ReadingAMissingKeyOrValueIsFalseAndLeavesTheOutputAlone)
{
    // Creates the key without any value, so the last two rows test a missing value in an existing
    // key and the first two a missing key.
    ASSERT_EQ(store_->CreateKey(width_), settings_result::Success);
    const std::pair<QString, QString> missing[] = {
        {QStringLiteral("Software\\Halvorn\\Applications\\CorvaneTevlo380PFD.Application"
                        "\\WindowPosition\\DocWindowHeight"),
         {}},
        {QStringLiteral("Software\\Halvorn\\Nowhere\\At\\All"), {}},
        {width_, {}},
        {width_, QStringLiteral("Named")},
    };
    for (const auto& [key, name] : missing) {
        SCOPED_TRACE(key.toStdString() + " / " + name.toStdString());
        std::int32_t value = 777;
        EXPECT_FALSE(Read(key, value, name));
        EXPECT_EQ(value, 777);
    }
}

TEST_F(RegistryTools, ATextWhereTheNumberShouldBeReadsFalseAndOnlyAShortOneIsReplaced)
{
    struct Case {
        QString text;
        // What a save over the text must return. "abc" takes 3 + 1 = 4 bytes and fits, "abcd"
        // takes 5 and does not. "1024" also takes 5, as its digits are not read as a number. "ää"
        // is only two characters but four bytes in UTF-8, so it is too long as well.
        std::int32_t saveResult;
    };
    // The 8-bit text and its terminator must fit the number's four bytes to be replaced.
    const Case cases[] = {
        {QStringLiteral(""), settings_result::Success},
        {QStringLiteral("abc"), settings_result::Success},
        {QStringLiteral("abcd"), settings_result::MoreData},
        {QStringLiteral("1024"), settings_result::MoreData},
        {QStringLiteral("ää"), settings_result::MoreData},
    };
    for (const auto& [text, saveResult] : cases) {
        SCOPED_TRACE(text.toStdString());
        ASSERT_EQ(store_->SetValue(width_, {}, SettingValue::Text(text)), settings_result::Success);
        std::int32_t value = 777;
        EXPECT_FALSE(Read(width_, value));
        EXPECT_EQ(value, 777);

        // Taken after the text is stored, so the comparison below covers the refused save alone.
        const QByteArray before = folder_.FileContent();
        const auto inode = folder_.FileInode();
        EXPECT_EQ(SaveRegistryLong(HKEY_CURRENT_USER, width_, {}, 5), saveResult);
        SettingValue stored;
        ASSERT_EQ(store_->QueryValue(width_, {}, stored), settings_result::Success);
        if (saveResult == settings_result::Success) {
            EXPECT_EQ(stored, SettingValue::Number(5));
        } else {
            EXPECT_EQ(stored, SettingValue::Text(text));
            // A refused save must not write at all: the inode would change even if the store wrote
            // the same bytes again.
            EXPECT_EQ(folder_.FileContent(), before);
            EXPECT_EQ(folder_.FileInode(), inode);
        }
    }
}

// The bytes 2a000000 are those of the number 42, yet reading goes by the type and refuses them.
// Saving looks at the size, and four bytes fit, so the value is replaced and has the number type
// from then on.
TEST_F(RegistryTools, ABinaryValueOfFourBytesIsReplacedButNeverReadAsANumber)
{
    ASSERT_EQ(store_->SetValue(width_, {}, SettingValue::Bytes(QByteArray::fromHex("2a000000"))),
              settings_result::Success);
    std::int32_t value = 777;
    EXPECT_FALSE(Read(width_, value));
    EXPECT_EQ(value, 777);
    EXPECT_EQ(SaveRegistryLong(HKEY_CURRENT_USER, width_, {}, 42), settings_result::Success);
    EXPECT_TRUE(Read(width_, value));
    EXPECT_EQ(value, 42);
}

TEST_F(RegistryTools, OnlyTheCurrentUsersHiveAndOpenKeysServeAsRoots)
{
    constexpr std::int32_t kLocalMachine = static_cast<std::int32_t>(0x80000002u);
    // Open keys' handles are multiples of four, so 0x103 is never one.
    for (const std::int32_t root : {kLocalMachine, InvalidKeyHandle, 0, 0x103}) {
        SCOPED_TRACE(root);
        EXPECT_EQ(SaveRegistryLong(root, width_, {}, 1), settings_result::InvalidHandle);
        std::int32_t rootArgument = root;
        QString key = width_;
        QString name;
        std::int32_t value = 777;
        EXPECT_FALSE(ReadRegistryLong(rootArgument, key, value, name));
        EXPECT_EQ(value, 777);
    }
    // Nothing was stored before the loop, so a file here would mean that one of the refused saves
    // had written.
    EXPECT_FALSE(QFile::exists(folder_.FilePath()));

    std::int32_t parent = InvalidKeyHandle;
    ASSERT_EQ(CreateSettingsKey(HKEY_CURRENT_USER, QStringLiteral("Software\\Halvorn"),
                                key_access::AllRights, parent),
              settings_result::Success);
    // With an open key as root the path is taken from that key, so the number ends up in
    // Software\Halvorn\Below.
    EXPECT_EQ(SaveRegistryLong(parent, QStringLiteral("Below"), {}, 3), settings_result::Success);
    std::int32_t value = 0;
    EXPECT_TRUE(Read(QStringLiteral("Software\\Halvorn\\Below"), value));
    EXPECT_EQ(value, 3);
    EXPECT_EQ(CloseSettingsKey(parent), settings_result::Success);
    // The variable still holds the old handle after closing, and that handle must no longer be
    // accepted.
    EXPECT_EQ(SaveRegistryLong(parent, QStringLiteral("Below"), {}, 4),
              settings_result::InvalidHandle);
}

TEST_F(RegistryTools, QueryingTheInvalidHandleOrAClosedKeyIsFalse)
{
    ASSERT_EQ(SaveRegistryLong(HKEY_CURRENT_USER, width_, {}, 8), settings_result::Success);
    std::int32_t value = 777;
    EXPECT_FALSE(QueryRegistryLong(InvalidKeyHandle, {}, value));
    std::int32_t key = InvalidKeyHandle;
    ASSERT_EQ(OpenSettingsKey(HKEY_CURRENT_USER, width_, key_access::QueryValue, key),
              settings_result::Success);
    EXPECT_NE(key, InvalidKeyHandle);
    EXPECT_TRUE(QueryRegistryLong(key, {}, value));
    EXPECT_EQ(value, 8);
    ASSERT_EQ(CloseSettingsKey(key), settings_result::Success);
    // Set back because the successful query left 8 here, which would hide a change made by the
    // failing one.
    value = 777;
    EXPECT_FALSE(QueryRegistryLong(key, {}, value));
    EXPECT_EQ(value, 777);
    // Closing a second time is refused, as the handle no longer belongs to an open key.
    EXPECT_EQ(CloseSettingsKey(key), settings_result::InvalidHandle);
}

TEST_F(RegistryTools, KeysAllowOnlyTheAccessTheyWereOpenedWith)
{
    ASSERT_EQ(SaveRegistryLong(HKEY_CURRENT_USER, width_, {}, 8), settings_result::Success);
    std::int32_t readOnly = InvalidKeyHandle;
    ASSERT_EQ(OpenSettingsKey(HKEY_CURRENT_USER, width_, key_access::QueryValue, readOnly),
              settings_result::Success);
    EXPECT_EQ(SetSettingsValue(readOnly, {}, SettingValue::Number(9)),
              settings_result::AccessDenied);
    // Creating a key below counts as writing too, so the right to query does not cover it even
    // though AllRights is asked for the new key.
    std::int32_t below = InvalidKeyHandle;
    EXPECT_EQ(CreateSettingsKey(readOnly, QStringLiteral("New"), key_access::AllRights, below),
              settings_result::AccessDenied);
    CloseSettingsKey(readOnly);

    std::int32_t writeOnly = InvalidKeyHandle;
    ASSERT_EQ(OpenSettingsKey(HKEY_CURRENT_USER, width_, key_access::SetValue, writeOnly),
              settings_result::Success);
    SettingValue value;
    EXPECT_EQ(QuerySettingsValue(writeOnly, {}, sizeof(std::int32_t), value),
              settings_result::AccessDenied);
    CloseSettingsKey(writeOnly);
    // The 8 saved at the start must still be there, which shows that the denied write of 9 changed
    // nothing.
    std::int32_t read = 0;
    EXPECT_TRUE(Read(width_, read));
    EXPECT_EQ(read, 8);
}

// All three handles refer to the same key and stay open together, so opening a key again must give
// a new handle, not the one already in use.
TEST_F(RegistryTools, OpenKeyHandlesAreDistinctAndNeverTheInvalidOne)
{
    ASSERT_EQ(store_->CreateKey(width_), settings_result::Success);
    std::vector<std::int32_t> keys;
    for (int i = 0; i < 3; ++i) {
        std::int32_t key = InvalidKeyHandle;
        ASSERT_EQ(OpenSettingsKey(HKEY_CURRENT_USER, width_, key_access::QueryValue, key),
                  settings_result::Success);
        EXPECT_NE(key, InvalidKeyHandle);
        EXPECT_NE(key, HKEY_CURRENT_USER);
        EXPECT_EQ(std::count(keys.begin(), keys.end(), key), 0);
        keys.push_back(key);
    }
    // Each handle is closed by itself; closing one must not make the others invalid.
    for (const std::int32_t key : keys)
        EXPECT_EQ(CloseSettingsKey(key), settings_result::Success);
}

} // namespace
} // namespace ct380
