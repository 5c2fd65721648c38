// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "kit/combo_box.h"
#include "kit/form.h"
#include "kit_test.h"
#include "support/com_error_matchers.h"

namespace ct380 {
namespace {

using testing::RaisesComError;

// Runs the same list operations on a combo box in its list-only and its free-text style, and
// checks the entries, their data, the chosen index and the events. Entries reads the list back
// through ListCount and List, so a comparison covers both order and text. SetUp applies the style
// under test before any entry is added. The last test stands outside the parameterised suite,
// because it keeps a text that is not in the list.
QStringList Entries(const ComboBox& combo)
{
    QStringList entries;
    for (std::int16_t i = 0; i < combo.ListCount(); ++i)
        entries.push_back(combo.List(i));
    return entries;
}

class ComboListTest : public KitTest, public ::testing::WithParamInterface<ComboBoxStyle> {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        combo_ = form_.Add<ComboBox>(QStringLiteral("cboSheetSize"));
        combo_->SetStyle(GetParam());
        // Click and Change share one counter, since the tests only ask that nothing was raised.
        combo_->Click.Connect([this] { ++events_; });
        combo_->Change.Connect([this] { ++events_; });
    }

    Form form_{QStringLiteral("frmCombo")};
    ComboBox* combo_ = nullptr;
    int events_ = 0;
};

TEST_P(ComboListTest, SortedListsInsertInOrderIgnoringCase)
{
    combo_->SetSorted(true);
    for (const char* item : {"b4", "A3", "a4", "Letter"}) {
        combo_->AddItem(QString::fromLatin1(item));
        // NewIndex is needed because a sorted insert may land anywhere: A3 goes in front of b4.
        // The data is ten times the count so far, so b4 has 10 and keeps it when it ends up at
        // index 2.
        combo_->SetItemData(combo_->NewIndex(), combo_->ListCount() * 10);
    }

    EXPECT_EQ(Entries(*combo_), QStringList({QStringLiteral("A3"), QStringLiteral("a4"),
                                             QStringLiteral("b4"), QStringLiteral("Letter")}));
    EXPECT_EQ(combo_->ItemData(2), 10) << "data stays with its entry";
    EXPECT_EQ(combo_->ListIndex(), -1);
    EXPECT_EQ(events_, 0) << "filling the list raises nothing";
}

TEST_P(ComboListTest, SortingAFilledListKeepsTheChosenEntryAndItsData)
{
    for (const char* item : {"Custom", "A4", "B5"})
        combo_->AddItem(QString::fromLatin1(item));
    combo_->SetItemData(0, 99);
    // Custom is chosen at index 0 and sorts to index 2. The choice and the 99 must move with the
    // entry, not stay with the position.
    combo_->SetListIndex(0);

    combo_->SetSorted(true);

    EXPECT_EQ(Entries(*combo_),
              QStringList({QStringLiteral("A4"), QStringLiteral("B5"), QStringLiteral("Custom")}));
    EXPECT_EQ(combo_->ListIndex(), 2);
    EXPECT_EQ(combo_->ItemData(2), 99);
}

TEST_P(ComboListTest, AddRemoveAndClearLeaveTheChoiceAsTheListControlDoes)
{
    combo_->AddItem(QStringLiteral("A4"));
    // The position 0 puts A3 in front of A4; without a position, B5 goes to the end.
    combo_->AddItem(QStringLiteral("A3"), 0);
    combo_->AddItem(QStringLiteral("B5"));
    EXPECT_EQ(Entries(*combo_),
              QStringList({QStringLiteral("A3"), QStringLiteral("A4"), QStringLiteral("B5")}));
    EXPECT_EQ(combo_->NewIndex(), 2);
    combo_->SetListIndex(1);
    // Choosing an entry raises a Click, so the count restarts here and covers only the removals,
    // the replacement and Clear.
    events_ = 0;

    combo_->RemoveItem(0);
    EXPECT_EQ(combo_->ListIndex(), 0) << "the chosen entry moved up";
    EXPECT_EQ(combo_->Text(), QStringLiteral("A4"));
    // This removes A4, the chosen entry, and leaves B5 alone at index 0, where SetList then
    // replaces it.
    combo_->RemoveItem(0);
    EXPECT_EQ(combo_->ListIndex(), -1) << "removing the chosen entry chooses none";
    EXPECT_EQ(combo_->NewIndex(), -1);
    combo_->SetList(0, QStringLiteral("Letter"));
    EXPECT_EQ(combo_->List(0), QStringLiteral("Letter"));

    combo_->Clear();
    EXPECT_EQ(combo_->ListCount(), 0);
    EXPECT_EQ(combo_->Text(), QString());
    EXPECT_EQ(events_, 0);
}

TEST_P(ComboListTest, IndexesOutsideTheListAreRefused)
{
    combo_->AddItem(QStringLiteral("A4"));
    // With one entry, only index 0 can be read or removed, but an insert may also go to 1, the
    // end, so 2 is its first bad position. Reading or setting an entry's values gives error 381,
    // adding or removing gives 5.
    const struct {
        const char* what;
        std::function<void()> use;
        std::int32_t number;
    } cases[] = {
        {"List", [&] { combo_->List(1); }, 381},
        {"ItemData", [&] { combo_->SetItemData(-1, 0); }, 381},
        {"AddItem", [&] { combo_->AddItem(QStringLiteral("x"), 2); }, 5},
        {"RemoveItem", [&] { combo_->RemoveItem(1); }, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_THAT(c.use, RaisesComError(c.number));
    }
    // None of the refused calls may have changed the list.
    EXPECT_EQ(Entries(*combo_), QStringList({QStringLiteral("A4")}));
}

constexpr ComboBoxStyle kListOnly = ComboBoxStyle::DropdownList;
constexpr ComboBoxStyle kFreeText = ComboBoxStyle::DropdownCombo;
INSTANTIATE_TEST_SUITE_P(BothStyles, ComboListTest, ::testing::Values(kListOnly, kFreeText),
                         [](const auto& info) {
                             // Puts the style into the test name, so a failure shows which one
                             // broke.
                             return info.param == kListOnly ? "ListOnly" : "FreeText";
                         });

TEST(ComboFreeTextTest, AddingToAnEmptyListKeepsTheTypedText)
{
    // No style is set, so the test relies on a new combo box accepting free text.
    Form form(QStringLiteral("frmCombo"));
    ComboBox* combo = form.Add<ComboBox>(QStringLiteral("cboFormatWidth"));
    combo->SetText(QStringLiteral("0.35 mm"));

    // A QComboBox makes the first item added to an empty list current, which would replace the
    // typed text; the control must prevent that.
    combo->AddItem(QStringLiteral("0.25 mm"));

    EXPECT_EQ(combo->Text(), QStringLiteral("0.35 mm"));
    EXPECT_EQ(combo->ListIndex(), -1);
}

} // namespace
} // namespace ct380
