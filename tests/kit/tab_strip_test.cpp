// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "kit_test.h"
#include "support/com_error_matchers.h"

#include "kit/command_button.h"
#include "kit/form.h"
#include "kit/tab_strip.h"
#include "kit/text_box.h"

#include <QApplication>
#include <QTabBar>
#include <QTest>

namespace ct380 {
namespace {

using testing::RaisesComError;

// Tests a tab strip on a form: its collection of tabs, the Click event and the keyboard. The first
// fixture uses the strip without showing the form and logs the key of the selected tab at each
// Click, so a test can compare the exact sequence of events. The second builds a dialog with two
// pages and a default button and shows it in an active window, because its tests send real key
// presses and check where the focus lands.
class TabStripTest : public KitTest {
protected:
    TabStripTest() : strip_(*form_.Add<TabStrip>("tabMain"))
    {
        strip_.Click.Connect([this] { clicks_ << strip_.SelectedItem().Key(); });
    }

    // Must stay declared before strip_, which is initialised from it: members are built in
    // declaration order.
    Form form_{"frmTabs"};
    TabStrip& strip_;
    QStringList clicks_;
};

TEST_F(TabStripTest, TabsAreAddedAtTheirIndexAndFoundByIndexOrKey)
{
    strip_.Tabs().Add(1, "Info", "&Information");
    strip_.Tabs().Add(2, "Window", "&Window Size");
    // Inserting at 2 pushes Window from index 2 to 3, giving Info, Sheet, Window.
    strip_.Tabs().Add(2, "Sheet", "&Sheet Size");
    ASSERT_EQ(strip_.Tabs().Count(), 3);
    EXPECT_EQ(strip_.Tabs().Item(2).Key(), "Sheet");
    EXPECT_EQ(strip_.Tabs().Item("Window").Index(), 3);
    EXPECT_EQ(strip_.Tabs().Item(1).Caption(), "&Information");
    // The first tab is selected as it is added, without a Click.
    EXPECT_EQ(strip_.SelectedItem().Key(), "Info");
    EXPECT_TRUE(clicks_.isEmpty());

    // With three tabs the next free index is 4, so 5 would leave a gap.
    EXPECT_THAT([&] { strip_.Tabs().Add(5, "Far", "Far"); }, RaisesComError(35600));
    // The index is valid; it is the key, already in use, that is refused.
    EXPECT_THAT([&] { strip_.Tabs().Add(1, "Sheet", "Again"); }, RaisesComError(35602));
    // Indexes start at 1.
    EXPECT_THAT([&] { strip_.Tabs().Item(0); }, RaisesComError(35600));
    // Keys are compared with regard to case: the tab is called Sheet.
    EXPECT_THAT([&] { strip_.Tabs().Item("sheet"); }, RaisesComError(35601));
}

TEST_F(TabStripTest, SelectingATabByCodeOrByTheUserRaisesClick)
{
    strip_.Tabs().Add(1, "Info", "&Information");
    strip_.Tabs().Add(2, "Sheet", "&Sheet Size");
    strip_.SetSelectedItem(strip_.Tabs().Item("Sheet"));
    strip_.Tabs().Item("Info").SetSelected(true);
    // QTabBar counts from 0, so 1 is the second tab, Sheet. Changing the bar's index stands in for
    // the user's choice.
    strip_.Widget().findChild<QTabBar*>()->setCurrentIndex(1);
    EXPECT_EQ(clicks_, QStringList({"Sheet", "Info", "Sheet"}));
}

TEST_F(TabStripTest, RemovingAndClearingRaiseNothing)
{
    strip_.Tabs().Add(1, "Info", "&Information");
    strip_.Tabs().Add(2, "Format", "&Format");
    strip_.Tabs().Item("Format").SetSelected(true);
    // Selecting Format raised a Click of its own; dropping it leaves only what removing and
    // clearing might raise.
    clicks_.clear();
    strip_.Tabs().Remove("Format");
    // Removing the selected tab moves the selection to the remaining one, silently.
    EXPECT_EQ(strip_.SelectedItem().Key(), "Info");
    strip_.Tabs().Clear();
    EXPECT_EQ(strip_.Tabs().Count(), 0);
    // An empty strip has no selected tab, so asking for it raises an error instead of returning an
    // empty tab.
    EXPECT_THAT([&] { strip_.SelectedItem(); }, RaisesComError(91));
    EXPECT_TRUE(clicks_.isEmpty());
}

// A tabbed form as a dialog has it: a field on each of two pages and a default button.
class TabStripKeysTest : public KitTest {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        strip_ = form_.Add<TabStrip>("tabMain");
        first_ = form_.Add<TextBox>("txtFirst");
        second_ = form_.Add<TextBox>("txtSecond");
        ok_ = form_.Add<CommandButton>("cmdOK");
        ok_->SetDefault(true);
        strip_->Tabs().Add(1, "One", "&One");
        strip_->Tabs().Add(2, "Two", "&Two");
        strip_->Tabs().Add(3, "Three", "T&hree");
        // The page of tab one holds the first field, the others the second.
        strip_->Click.Connect([this] {
            const bool one = strip_->SelectedItem().Key() == "One";
            first_->SetVisible(one);
            second_->SetVisible(!one);
            clicks_ << strip_->SelectedItem().Key();
        });
        form_.Show();
        form_.Widget().activateWindow();
        // Key presses go to the focus widget, which exists only while a window of the application
        // is active. If the wait fails, the test body is skipped.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form_.Widget()));
    }

    void TearDown() override
    {
        form_.Hide();
        KitTest::TearDown();
    }

    Form form_{"frmTabbed"};
    TabStrip* strip_ = nullptr;
    TextBox* first_ = nullptr;
    TextBox* second_ = nullptr;
    CommandButton* ok_ = nullptr;
    QStringList clicks_;
};

TEST_F(TabStripKeysTest, CtrlTabAndCtrlPageKeysStepRoundTheTabsFromAField)
{
    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* selected;
    };
    // Each step starts from the tab the previous one reached. The third wraps forward from Three
    // to One, the fourth backward from One to Three.
    const Step steps[] = {
        {Qt::Key_Tab, Qt::ControlModifier, "Two"},
        {Qt::Key_PageDown, Qt::ControlModifier, "Three"},
        {Qt::Key_Tab, Qt::ControlModifier, "One"},
        {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, "Three"},
        {Qt::Key_PageUp, Qt::ControlModifier, "Two"},
    };
    first_->SetFocus();
    for (const Step& step : steps) {
        SCOPED_TRACE(step.selected);
        // The focus widget is looked up anew for each step, as a switch can hide the field that
        // had the focus.
        QTest::keyClick(QApplication::focusWidget(), step.key, step.modifiers);
        EXPECT_EQ(strip_->SelectedItem().Key(), step.selected);
    }
    EXPECT_EQ(clicks_, QStringList({"Two", "Three", "One", "Three", "Two"}));
}

TEST_F(TabStripKeysTest, AfterTheUserSwitchesTabsTheFocusIsOnTheStripNotOnTheDefaultButton)
{
    // Ctrl+Tab from the field that its page hides, and an access key.
    first_->SetFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), strip_->Widget().findChild<QTabBar*>());

    // Tab Two is selected by now, so Alt+O, the access key of &One, makes a real switch. Starting
    // from the button shows that the focus leaves it.
    ok_->SetFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::AltModifier);
    EXPECT_EQ(strip_->SelectedItem().Key(), "One");
    EXPECT_EQ(QApplication::focusWidget(), strip_->Widget().findChild<QTabBar*>());
}

TEST_F(TabStripKeysTest, ATabSelectedByCodeLeavesTheFocusWhereTheFormPutsIt)
{
    ok_->SetFocus();
    // The same switch as by Ctrl+Tab, but made by code, must not pull the focus to the strip.
    strip_->SetSelectedItem(strip_->Tabs().Item("Two"));
    EXPECT_EQ(QApplication::focusWidget(), &ok_->Widget());
}

} // namespace
} // namespace ct380
