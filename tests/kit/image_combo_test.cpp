// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "kit/form.h"
#include "kit/image_combo.h"
#include "kit/image_list.h"
#include "kit/line_type_picture.h"
#include "kit_test.h"
#include "support/com_error_matchers.h"
#include <CT380DUDeveviduze/host/com_error.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <functional>

namespace ct380 {
namespace {

using testing::RaisesComError;

// The line-type list of a format tab: ten pictured items from the image list's tags, then
// one without a picture.
class ImageComboTest : public KitTest, public ::testing::WithParamInterface<ComboBoxStyle> {
protected:
    // The base SetUp runs first so that the scripted services and the error hook are in place
    // before a control exists. Click and Change are connected last, so both counters start at zero
    // with the eleven items already in and cover only what a test does itself.
    void SetUp() override
    {
        KitTest::SetUp();
        images_ = form_.Add<ImageList>(QStringLiteral("imlLinearStyles"));
        LoadLineTypePictures(*images_);
        combo_ = form_.Add<ImageCombo>(QStringLiteral("icboFormatType"));
        combo_->SetStyle(GetParam());
        combo_->SetImageList(images_);
        // The index i serves twice, as the position of the new item and as the number of its
        // picture, so i = 2 puts "Dash" second with picture 2. Both collections count from 1.
        for (std::int32_t i = 1; i <= images_->ListImages().Count(); ++i) {
            const QString tag = images_->ListImages().Item(i).Tag();
            combo_->ComboItems().Add(i, tag, tag, i);
        }
        // Position 11 is one past the ten items already there, which appends. No picture number is
        // passed, and the tests rely on this item being the one without an icon.
        combo_->ComboItems().Add(11, QStringLiteral("<Default>"), QStringLiteral("<Default>"));
        combo_->Click.Connect([this] { ++clicks_; });
        combo_->Change.Connect([this] { ++changes_; });
    }

    // The controls are reached through plain pointers that Add returned, and nothing here deletes
    // them. As a member of the derived fixture the form is destroyed before ~KitTest runs its
    // check for visible windows.
    Form form_{QStringLiteral("frmImages")};
    ImageList* images_ = nullptr;
    ImageCombo* combo_ = nullptr;
    int clicks_ = 0;
    int changes_ = 0;
};

TEST_P(ImageComboTest, FillingShowsEachPictureWithItsTagAndChoosesNothing)
{
    ComboItems& items = combo_->ComboItems();
    ASSERT_EQ(items.Count(), 11);
    QStringList keys;
    for (std::int32_t i = 1; i <= items.Count(); ++i) {
        keys.push_back(items.Item(i).Key());
        EXPECT_EQ(items.Item(i).Text(), items.Item(i).Key());
        EXPECT_EQ(items.Item(i).Index(), i);
    }
    EXPECT_EQ(keys,
              QStringList({"Continuous", "Dash", "Chain", "Centered Chain", "Double Chain", "Dot",
                           "Dash Dot", "Dash Dash Dot", "Dash Dot Dot", "End Gap", "<Default>"}));
    // The Qt box counts from 0 while ComboItems counts from 1, so itemIcon(1) belongs to item 2,
    // "Dash", and itemIcon(10) to item 11.
    const auto& box = static_cast<const QComboBox&>(combo_->Widget());
    EXPECT_EQ(box.iconSize(), QSize(119, 13));
    EXPECT_FALSE(box.itemIcon(1).isNull());
    EXPECT_TRUE(box.itemIcon(10).isNull()) << "<Default> has no picture";
    EXPECT_EQ(combo_->SelectedItem(), nullptr);
    EXPECT_EQ(clicks_ + changes_, 0);
}

// The steps are one sequence and not independent cases: each starts from the selection the step
// before left behind. The selected index runs 3, 3, 6, 7, 6 and then none, so inserting or
// reordering a step changes what the later ones must expect.
TEST_P(ImageComboTest, EveryPickRaisesClickOnceAndRepeatingOneRaisesNothing)
{
    ComboItems& items = combo_->ComboItems();
    struct Step {
        const char* name;
        std::function<void()> act;
        std::int32_t selected; // 0 for none
        int clicks;
    };
    const Step steps[] = {
        {"CodeSelectsAnItem", [&] { combo_->SetSelectedItem(&items.Item(3)); }, 3, 1},
        {"SameItemAgain", [&] { combo_->SetSelectedItem(&items.Item(3)); }, 3, 0},
        {"ItemSelectsItself", [&] { items.Item("Dot").SetSelected(true); }, 6, 1},
        {"ArrowDownByTheUser", [&] { QTest::keyClick(&combo_->Widget(), Qt::Key_Down); }, 7, 1},
        {"ArrowUpByTheUser", [&] { QTest::keyClick(&combo_->Widget(), Qt::Key_Up); }, 6, 1},
        {"CodeChoosesNone", [&] { combo_->SetSelectedItem(nullptr); }, 0, 1},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // Only the click counter restarts for each step. The change counter keeps running, so the
        // single check after the loop covers all six steps together.
        clicks_ = 0;
        step.act();
        EXPECT_EQ(clicks_, step.clicks);
        ComboItem* selected = combo_->SelectedItem();
        // Items are numbered from 1, so 0 can stand for "no selection" without clashing with a
        // real index.
        EXPECT_EQ(selected ? selected->Index() : 0, step.selected);
        if (selected) {
            EXPECT_TRUE(selected->Selected());
            EXPECT_EQ(combo_->Text(), selected->Text());
        }
    }
    EXPECT_EQ(changes_, 0);
}

// The picture takes most of the box; a long name shows its start, not its end.
TEST_P(ImageComboTest, AChosenItemsTextShowsFromItsStart)
{
    // A list-only box draws its text from the start itself; a free-text one has a field.
    const QLineEdit* field = static_cast<const QComboBox&>(combo_->Widget()).lineEdit();
    combo_->ComboItems().Item("Centered Chain").SetSelected(true);
    EXPECT_EQ(combo_->Text(), QStringLiteral("Centered Chain"));
    // QComboBox::lineEdit() returns null for a box that is not editable, so the cursor check
    // applies only when the free-text style runs.
    if (field)
        EXPECT_EQ(field->cursorPosition(), 0) << "chosen by code";
    // "Centered Chain" is the fourth item, so one Down lands on the fifth, "Double Chain". This
    // covers the path of a user's pick, where the one above went through SetSelected.
    QTest::keyClick(&combo_->Widget(), Qt::Key_Down);
    EXPECT_EQ(combo_->Text(), QStringLiteral("Double Chain"));
    if (field)
        EXPECT_EQ(field->cursorPosition(), 0) << "chosen by the user";
}

TEST_P(ImageComboTest, SettingTheTextFollowsTheStyle)
{
    // Text equal to that of an item selects the item, whichever style is running.
    combo_->SetText(QStringLiteral("Chain"));
    ASSERT_NE(combo_->SelectedItem(), nullptr);
    EXPECT_EQ(combo_->SelectedItem()->Key(), QStringLiteral("Chain"));

    const auto typeZigzag = [&] { combo_->SetText(QStringLiteral("Zigzag")); };
    if (GetParam() == ComboBoxStyle::DropdownList) {
        // The refused text must leave everything as it was: "Chain" stays selected, and the one
        // click counted is the one from the first SetText.
        EXPECT_THAT(typeZigzag, RaisesComError(383));
        EXPECT_EQ(combo_->SelectedItem()->Key(), QStringLiteral("Chain"));
        EXPECT_EQ(clicks_, 1);
        EXPECT_EQ(changes_, 0);
    } else {
        EXPECT_NO_THROW(typeZigzag());
        EXPECT_EQ(combo_->Text(), QStringLiteral("Zigzag"));
        EXPECT_EQ(combo_->SelectedItem(), nullptr) << "typed text is no item";
        // Both calls count in the free-text style, one change for "Chain" and one for "Zigzag".
        // The list-only branch above expects none for the same two calls.
        EXPECT_EQ(changes_, 2);
    }
}

TEST_P(ImageComboTest, RemovingTheChosenItemChoosesNone)
{
    ComboItems& items = combo_->ComboItems();
    items.Item(2).SetSelected(true);
    items.Remove(1);
    // The selection belongs to the item and not to its position. Removing "Continuous" shifts
    // "Dash" from 2 to 1, and the same object must still be the selected one. The next Remove(1)
    // then takes "Dash" itself away, leaving 11 - 2 = 9 items.
    EXPECT_EQ(combo_->SelectedItem(), &items.Item(1)) << "the chosen item moved up";
    items.Remove(1);
    EXPECT_EQ(combo_->SelectedItem(), nullptr);
    EXPECT_EQ(items.Count(), 9);
    items.Clear();
    EXPECT_EQ(items.Count(), 0);
    EXPECT_EQ(combo_->SelectedItem(), nullptr);
}

TEST_P(ImageComboTest, CollectionMistakesAreTheListErrors)
{
    ComboItems& items = combo_->ComboItems();
    ImageCombo* other = form_.Add<ImageCombo>(QStringLiteral("icboTextBorderStyle"));
    // The foreign item has the same key as an item of combo_, so its refusal below shows that an
    // item is judged by the combo it belongs to and not by its key.
    ComboItem& foreign = other->ComboItems().Add(std::nullopt, QStringLiteral("Dash"));
    struct Case {
        const char* name;
        std::function<void()> call;
        std::int32_t error;
    };
    // Each number or key is a near miss. SetUp shows that the place right after the last item is
    // accepted, so with eleven items 13 is the first index that is not. Picture 11 is one more
    // than the ten loaded, and "dash" differs from an existing key only in case. The other combo
    // was given no image list, so even picture 1 fails there.
    const Case cases[] = {
        {"KeyInUse", [&] { items.Add(std::nullopt, QStringLiteral("Dash")); },
         error_number::KeyNotUnique},
        {"IndexPastTheEnd", [&] { items.Add(13); }, error_number::IndexOutOfBounds},
        {"PictureTheListLacks", [&] { items.Add(std::nullopt, {}, {}, 11); },
         error_number::IndexOutOfBounds},
        {"PictureWithoutAList", [&] { other->ComboItems().Add(std::nullopt, {}, {}, 1); },
         error_number::IndexOutOfBounds},
        {"UnknownKey", [&] { items.Item(QStringLiteral("dash")); }, error_number::ElementNotFound},
        {"ItemOfAnotherCombo", [&] { combo_->SetSelectedItem(&foreign); },
         error_number::InvalidPropertyValue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THAT(c.call, RaisesComError(c.error));
    }
    // Checked once after all the cases: a refused call may neither leave an item behind nor raise
    // a click.
    EXPECT_EQ(items.Count(), 11);
    EXPECT_EQ(clicks_, 0);
}

// Each test runs once per style. The lambda supplies the last part of the test name, which
// GoogleTest requires to be unique and limited to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Styles, ImageComboTest,
                         ::testing::Values(ComboBoxStyle::DropdownList,
                                           ComboBoxStyle::DropdownCombo),
                         [](const auto& info) {
                             return info.param == ComboBoxStyle::DropdownList ? "ListOnly"
                                                                              : "FreeText";
                         });

} // namespace
} // namespace ct380
