// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "kit/check_box.h"
#include "kit/combo_box.h"
#include "kit/command_button.h"
#include "kit/form.h"
#include "kit/frame.h"
#include "kit/option_button.h"
#include "kit/text_box.h"
#include "kit_test.h"

#include <QTest>

namespace ct380 {
namespace {

class KeyboardTest : public KitTest {
protected:
    // Gives the form one default and one cancel button, with cmdApply holding neither role, so
    // that a test can see a role move or a key reach the wrong button. Clicks are logged by name
    // in the order they arrive.
    void SetUp() override
    {
        KitTest::SetUp();
        txtName_ = form_.Add<TextBox>(QStringLiteral("txtName"));
        cmdOK_ = form_.Add<CommandButton>(QStringLiteral("cmdOK"));
        cmdApply_ = form_.Add<CommandButton>(QStringLiteral("cmdApply"));
        cmdCancel_ = form_.Add<CommandButton>(QStringLiteral("cmdCancel"));
        cmdOK_->SetCaption(QStringLiteral("E&xit"));
        cmdOK_->SetDefault(true);
        cmdCancel_->SetCancel(true);
        // The button is captured by value because the loop variable is gone by the time a handler
        // runs.
        for (CommandButton* button : {cmdOK_, cmdApply_, cmdCancel_})
            button->Click.Connect([this, button] { clicked_.push_back(button->Name()); });
    }

    // Focus and key handling depend on the window being active, which the window system grants
    // only some time after the request, hence the wait. A failed ASSERT leaves only this helper,
    // so the calling test carries on after it.
    void ShowActive()
    {
        form_.Show();
        form_.Widget().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form_.Widget()));
    }

    Form form_{QStringLiteral("frmKeys")};
    TextBox* txtName_ = nullptr;
    CommandButton* cmdOK_ = nullptr;
    CommandButton* cmdApply_ = nullptr;
    CommandButton* cmdCancel_ = nullptr;
    QStringList clicked_;
};

TEST_F(KeyboardTest, EnterClicksTheDefaultButtonAndEscTheCancelButton)
{
    ShowActive();
    txtName_->SetFocus();

    // Return and the keypad's Enter are different keys in Qt. Both must reach the default button,
    // which is why cmdOK is logged twice.
    QTest::keyClick(&txtName_->Widget(), Qt::Key_Return);
    QTest::keyClick(&txtName_->Widget(), Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(&txtName_->Widget(), Qt::Key_Escape);

    EXPECT_EQ(clicked_, QStringList({QStringLiteral("cmdOK"), QStringLiteral("cmdOK"),
                                     QStringLiteral("cmdCancel")}));
    EXPECT_EQ(form_.ActiveControl(), txtName_) << "Enter does not move the focus";
    EXPECT_TRUE(form_.Visible()) << "Esc is not a close";
    form_.Hide();
}

TEST_F(KeyboardTest, EnterDoesNothingWhileTheDefaultButtonIsHidden)
{
    cmdOK_->SetVisible(false);
    ShowActive();
    txtName_->SetFocus();

    QTest::keyClick(&txtName_->Widget(), Qt::Key_Return);

    // With the default button hidden, Enter must not fall through to one of the two buttons still
    // visible either.
    EXPECT_TRUE(clicked_.isEmpty());
    form_.Hide();
}

TEST_F(KeyboardTest, OneDefaultAndOneCancelButtonPerForm)
{
    // Giving a role to cmdApply takes it from its former holder, and one button may hold both
    // roles at once.
    cmdApply_->SetDefault(true);
    cmdApply_->SetCancel(true);

    EXPECT_FALSE(cmdOK_->Default());
    EXPECT_TRUE(cmdApply_->Default());
    EXPECT_FALSE(cmdCancel_->Cancel());
    EXPECT_TRUE(cmdApply_->Cancel());
}

TEST_F(KeyboardTest, SpaceTogglesACheckBox)
{
    CheckBox* check = form_.Add<CheckBox>(QStringLiteral("chkMaximize"));
    int clicks = 0;
    check->Click.Connect([&] { ++clicks; });
    check->SetValue(2);
    // Zeroed after SetValue, so that the final count of 3 covers the three key presses alone.
    // Those take the value from 2 to 1, then 0, then 1 again.
    clicks = 0;
    ShowActive();
    check->SetFocus();

    QTest::keyClick(&check->Widget(), Qt::Key_Space);
    EXPECT_EQ(check->Value(), 1) << "a grayed box is checked by the user";
    QTest::keyClick(&check->Widget(), Qt::Key_Space);
    EXPECT_EQ(check->Value(), 0);
    QTest::keyClick(&check->Widget(), Qt::Key_Space);
    EXPECT_EQ(check->Value(), 1) << "the user never reaches grayed";
    EXPECT_EQ(clicks, 3);
    form_.Hide();
}

TEST_F(KeyboardTest, ArrowKeysMoveThroughTheOptionsOfOneFrame)
{
    Frame* frame = form_.Add<Frame>(QStringLiteral("fraMode"));
    // Both options have the same name and differ only in their index, so the log below records
    // Index() and not Name().
    OptionButton* first = form_.Add<OptionButton>(QStringLiteral("optMode"), frame, 0);
    OptionButton* second = form_.Add<OptionButton>(QStringLiteral("optMode"), frame, 1);
    std::vector<std::int16_t> clickedIndexes;
    for (OptionButton* option : {first, second})
        option->Click.Connect([&, option] { clickedIndexes.push_back(option->Index()); });
    // The two lie one below the other without overlapping, the first from 300 to 600 and the
    // second from 700, so that Down leads from one to the other.
    first->Move(0, 300, 1200, 300);
    second->Move(0, 700, 1200, 300);
    first->SetValue(true);
    clickedIndexes.clear();
    ShowActive();
    first->SetFocus();

    QTest::keyClick(&first->Widget(), Qt::Key_Down);

    EXPECT_TRUE(second->Value());
    EXPECT_FALSE(first->Value());
    // The option that loses its value raises no Click: the log was emptied after the first was
    // set, and only index 1 is in it.
    EXPECT_EQ(clickedIndexes, std::vector<std::int16_t>{1});
    form_.Hide();
}

TEST_F(KeyboardTest, ArrowKeyOnAListOnlyComboIsAUserPickAndRaisesClick)
{
    ComboBox* combo = form_.Add<ComboBox>(QStringLiteral("cboStyle"));
    combo->SetStyle(ComboBoxStyle::DropdownList);
    combo->AddItem(QStringLiteral("Solid"));
    combo->AddItem(QStringLiteral("Dashed"));
    // Chosen before Click is connected, so that this pick is not counted. ListIndex counts from 0,
    // and Down therefore moves it from 0 to 1.
    combo->SetListIndex(0);
    int clicks = 0;
    combo->Click.Connect([&] { ++clicks; });

    QTest::keyClick(&combo->Widget(), Qt::Key_Down);

    EXPECT_EQ(combo->ListIndex(), 1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(KeyboardTest, KeyPressHandlerCanSwallowAKey)
{
    // The handler gets the character by reference, and setting it to 0 drops the key before it
    // reaches the text. Typing "axb" therefore leaves "ab".
    txtName_->KeyPress.Connect([](std::int16_t& keyAscii) {
        if (keyAscii == 'x')
            keyAscii = 0;
    });

    QTest::keyClicks(&txtName_->Widget(), QStringLiteral("axb"));

    EXPECT_EQ(txtName_->Text(), QStringLiteral("ab"));
}

} // namespace
} // namespace ct380
