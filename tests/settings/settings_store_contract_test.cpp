// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "settings_folder.h"

#include <CT380DUDeveviduze/shared/in_memory_settings_store.h>

#include <gtest/gtest.h>

#include <functional>

namespace ct380 {
namespace {

// What every store does the same way, in memory or in the file.
template <class Store> class SettingsStoreContract : public ::testing::Test {
protected:
    // The untaken branch is discarded at compile time, so a store type without a default
    // constructor still compiles here. The file store has to come from the folder, as its file
    // lives there, and each call opens another store on that same folder.
    std::shared_ptr<SettingsStore> NewStore()
    {
        if constexpr (std::is_same_v<Store, FileSettingsStore>)
            return folder_.OpenStore();
        else
            return std::make_shared<Store>();
    }

    // Must be declared before store_: members are initialised in order, and store_'s initialiser
    // calls NewStore(), which may use the folder. Destruction runs the other way, so the fixture
    // lets go of its store before the folder goes.
    testing::SettingsFolder folder_;
    std::shared_ptr<SettingsStore> store_ = NewStore();
};

// CTest names each case by its store's type.
using StoreKinds = ::testing::Types<InMemorySettingsStore, FileSettingsStore>;
TYPED_TEST_SUITE(SettingsStoreContract, StoreKinds);

TYPED_TEST(SettingsStoreContract, PathsAndNamesCompareWithoutCaseAndKeepTheirFirstSpelling)
{
    auto& store = *this->store_;
    // The backslashes at both ends are not part of the path, as the later calls find the same key
    // without them.
    ASSERT_EQ(store.SetValue(QStringLiteral("\\Software\\Halvorn\\"), QStringLiteral("Size"),
                             SettingValue::Number(3)),
              settings_result::Success);
    // Writes over the same value rather than adding a second one, so the number becomes 4 while
    // both names stay as first written.
    ASSERT_EQ(store.SetValue(QStringLiteral("SOFTWARE\\halvorn"), QStringLiteral("SIZE"),
                             SettingValue::Number(4)),
              settings_result::Success);
    SettingValue value;
    EXPECT_EQ(store.QueryValue(QStringLiteral("software\\HALVORN"), QStringLiteral("size"), value),
              settings_result::Success);
    EXPECT_EQ(value, SettingValue::Number(4));
    EXPECT_EQ(store.ValueNames(QStringLiteral("Software\\Halvorn")), QStringList{"Size"});
    // An empty path stands for the root. Nobody created "Software" by itself; writing a value
    // below it brought it into being.
    EXPECT_EQ(store.SubKeys({}), QStringList{"Software"});
    EXPECT_EQ(store.SubKeys(QStringLiteral("software")), QStringList{"Halvorn"});
}

TYPED_TEST(SettingsStoreContract, SubKeysAndDeletionReachKeysThatSortAfterASiblingsName)
{
    auto& store = *this->store_;
    // "a b" sorts between "a" and "a\c", so a key's sub-keys do not follow it directly.
    for (const char* path : {"Top\\A", "Top\\A B", "Top\\A\\C", "Top\\A\\C\\D", "Top\\A\\E"})
        ASSERT_EQ(store.CreateKey(QString::fromLatin1(path)), settings_result::Success);
    // Only direct children are listed: "D" lies one level deeper, and "A B" is a sibling that
    // merely starts with the same letters.
    EXPECT_EQ(store.SubKeys(QStringLiteral("top\\a")), (QStringList{"C", "E"}));
    EXPECT_EQ(store.SubKeys(QStringLiteral("Top")), (QStringList{"A", "A B"}));
    // Deleting a key takes its whole subtree along. The sibling "A B" has to survive, so a match
    // on the bare prefix "Top\A" would remove too much.
    ASSERT_EQ(store.DeleteKey(QStringLiteral("Top\\A")), settings_result::Success);
    EXPECT_FALSE(store.KeyExists(QStringLiteral("Top\\A\\C")));
    EXPECT_FALSE(store.KeyExists(QStringLiteral("Top\\A\\C\\D")));
    EXPECT_FALSE(store.KeyExists(QStringLiteral("Top\\A\\E")));
    EXPECT_TRUE(store.KeyExists(QStringLiteral("Top\\A B")));
    EXPECT_EQ(store.SubKeys(QStringLiteral("Top")), QStringList{"A B"});
}

TYPED_TEST(SettingsStoreContract, FailedCallsAnswerTheirCodeAndLeaveTheOutputAlone)
{
    auto& store = *this->store_;
    ASSERT_EQ(store.CreateKey(QStringLiteral("Software\\Empty")), settings_result::Success);
    // A marker that is not in the store, so finding it unchanged afterwards shows that the failed
    // reads wrote nothing to their output.
    const SettingValue untouched = SettingValue::Text(QStringLiteral("untouched"));
    SettingValue value = untouched;
    // There are two ways to miss, a key that does not exist and a key without the value, and both
    // answer the same code.
    EXPECT_EQ(store.QueryValue(QStringLiteral("Software\\Missing"), {}, value),
              settings_result::FileNotFound);
    EXPECT_EQ(store.QueryValue(QStringLiteral("Software\\Empty"), {}, value),
              settings_result::FileNotFound);
    EXPECT_EQ(value, untouched);
    EXPECT_EQ(store.DeleteValue(QStringLiteral("Software\\Empty"), {}),
              settings_result::FileNotFound);
    EXPECT_EQ(store.DeleteKey(QStringLiteral("Software\\Missing")), settings_result::FileNotFound);
    // An empty part in the middle of a path is refused, unlike a backslash at either end.
    EXPECT_EQ(store.CreateKey(QStringLiteral("Software\\\\Twice")),
              settings_result::InvalidParameter);
    EXPECT_EQ(store.SetValue({}, {}, SettingValue::Number(1)), settings_result::InvalidParameter);
}

TYPED_TEST(SettingsStoreContract, ABatchKeepsAllItsCallsOrNone)
{
    auto& store = *this->store_;
    // The callback's result becomes the batch's result, and Success keeps the changes. Reads
    // inside the batch already see its earlier writes.
    ASSERT_EQ(store.Batch([](SettingsStore& batch) {
        EXPECT_EQ(batch.SetValue(QStringLiteral("A"), QStringLiteral("x"), SettingValue::Number(1)),
                  settings_result::Success);
        SettingValue seen;
        EXPECT_EQ(batch.QueryValue(QStringLiteral("A"), QStringLiteral("x"), seen),
                  settings_result::Success);
        return batch.CreateKey(QStringLiteral("A\\B"));
    }),
              settings_result::Success);
    EXPECT_TRUE(store.KeyExists(QStringLiteral("A\\B")));

    // The callback's own calls may go through; its answer decides. Any later read must find the
    // value 1 and the key "A\B" as they were before the batch.
    EXPECT_EQ(store.Batch([](SettingsStore& batch) {
        batch.SetValue(QStringLiteral("A"), QStringLiteral("x"), SettingValue::Number(2));
        batch.DeleteKey(QStringLiteral("A\\B"));
        return settings_result::AccessDenied;
    }),
              settings_result::AccessDenied);
    SettingValue value;
    EXPECT_EQ(store.QueryValue(QStringLiteral("A"), QStringLiteral("x"), value),
              settings_result::Success);
    EXPECT_EQ(value, SettingValue::Number(1));
    EXPECT_TRUE(store.KeyExists(QStringLiteral("A\\B")));
}

TYPED_TEST(SettingsStoreContract, TheGenerationMovesWithWhatTheStoreAnswersAndOnlyThen)
{
    auto& store = *this->store_;
    const QString key = QStringLiteral("Software\\Halvorn");
    const QString size = QStringLiteral("Size");
    const auto set = [&](const QString& name, std::uint32_t number) {
        // The store is captured by reference but the name by copy, because the returned call runs
        // long after the argument given to set() is gone.
        return [&store, key, name, number] {
            store.SetValue(key, name, SettingValue::Number(number));
        };
    };
    // The steps build on each other, so their order matters. Size is 3 after the first, writing 3
    // again changes nothing, the failing batch's 5 is undone, and 4 is then a real change.
    // Deleting the key leaves the last batch to create it anew.
    const struct {
        const char* step;
        std::function<void()> call;
        bool changes;
    } steps[] = {
        {"a first value", set(size, 3), true},
        {"reads",
         [&] {
             SettingValue value;
             store.QueryValue(key, size, value);
             store.SubKeys({});
             store.ValueNames(key);
             store.KeyExists(key);
         },
         false},
        {"the same value under another case", set(QStringLiteral("SIZE"), 3), false},
        {"a key that exists", [&] { store.CreateKey(key.toUpper()); }, false},
        {"a refused name", set(QString(QChar::Null), 1), false},
        {"no such value deleted", [&] { store.DeleteValue(key, QStringLiteral("Gone")); }, false},
        {"a batch that fails",
         [&] {
             store.Batch([&](SettingsStore& inside) {
                 inside.SetValue(key, size, SettingValue::Number(5));
                 return settings_result::AccessDenied;
             });
         },
         false},
        {"another value", set(size, 4), true},
        {"a new key", [&] { store.CreateKey(key + QStringLiteral("\\Sub")); }, true},
        {"a value deleted", [&] { store.DeleteValue(key, size); }, true},
        {"a key deleted", [&] { store.DeleteKey(key); }, true},
        {"a batch that changes",
         [&] {
             store.Batch(
                 [&](SettingsStore& s) { return s.SetValue(key, size, SettingValue::Number(6)); });
         },
         true},
    };
    std::uint64_t last = store.Generation();
    EXPECT_NE(last, 0u);
    for (const auto& step : steps) {
        SCOPED_TRACE(step.step);
        step.call();
        const std::uint64_t now = store.Generation();
        EXPECT_NE(now, 0u);
        // Checked in both directions: a change that keeps the number and a number that moves
        // without a change both fail. Only inequality is asked for, not that the number grows.
        EXPECT_EQ(now != last, step.changes);
        last = now;
    }
    // For the file kind the second store opens the same folder and still must not answer this
    // store's number.
    EXPECT_NE(this->NewStore()->Generation(), last) << "each store counts on its own";
}

TYPED_TEST(SettingsStoreContract, NamesWithNulOrAnUnpairedSurrogateAreRefused)
{
    auto& store = *this->store_;
    // A NUL, a high surrogate with nothing after it and a low surrogate with nothing before it.
    for (const QString& bad :
         {QStringLiteral("a") + QChar::Null, QStringLiteral("b") + QChar(0xd83d),
          QChar(0xde00) + QStringLiteral("c")}) {
        EXPECT_EQ(store.SetValue(QStringLiteral("Key"), bad, SettingValue::Number(1)),
                  settings_result::InvalidParameter);
        EXPECT_EQ(store.CreateKey(QStringLiteral("Key\\") + bad),
                  settings_result::InvalidParameter);
    }
    // Both calls name "Key" itself correctly, so its absence shows that a refused call does not
    // leave a parent key behind.
    EXPECT_FALSE(store.KeyExists(QStringLiteral("Key")));
}

} // namespace
} // namespace ct380
