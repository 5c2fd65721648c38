// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "kit_test.h"
#include "support/com_error_matchers.h"

#include "kit/form.h"
#include "kit/tab_strip.h"

#include <QTabBar>
#include <QTest>

namespace ct380 {
namespace {

using testing::RaisesComError;

class TabStripTest : public KitTest {
protected:
    TabStripTest() : strip_(*form_.Add<TabStrip>("tabMain"))
    {
        strip_.Click.Connect([this] { clicks_ << strip_.SelectedItem().Key(); });
    }

    Form form_{"frmTabs"};
    TabStrip& strip_;
    QStringList clicks_;
};

TEST_F(TabStripTest, TabsAreAddedAtTheirIndexAndFoundByIndexOrKey)
{
    strip_.Tabs().Add(1, "Info", "&Information");
    strip_.Tabs().Add(2, "Window", "&Window Size");
    strip_.Tabs().Add(2, "Sheet", "&Sheet Size");
    ASSERT_EQ(strip_.Tabs().Count(), 3);
    EXPECT_EQ(strip_.Tabs().Item(2).Key(), "Sheet");
    EXPECT_EQ(strip_.Tabs().Item("Window").Index(), 3);
    EXPECT_EQ(strip_.Tabs().Item(1).Caption(), "&Information");
    // The first tab is selected as it is added, without a Click.
    EXPECT_EQ(strip_.SelectedItem().Key(), "Info");
    EXPECT_TRUE(clicks_.isEmpty());

    EXPECT_THAT([&] { strip_.Tabs().Add(5, "Far", "Far"); }, RaisesComError(35600));
    EXPECT_THAT([&] { strip_.Tabs().Add(1, "Sheet", "Again"); }, RaisesComError(35602));
    EXPECT_THAT([&] { strip_.Tabs().Item(0); }, RaisesComError(35600));
    EXPECT_THAT([&] { strip_.Tabs().Item("sheet"); }, RaisesComError(35601));
}

TEST_F(TabStripTest, SelectingATabByCodeOrByTheUserRaisesClick)
{
    strip_.Tabs().Add(1, "Info", "&Information");
    strip_.Tabs().Add(2, "Sheet", "&Sheet Size");
    strip_.SetSelectedItem(strip_.Tabs().Item("Sheet"));
    strip_.Tabs().Item("Info").SetSelected(true);
    strip_.Widget().findChild<QTabBar*>()->setCurrentIndex(1);
    EXPECT_EQ(clicks_, QStringList({"Sheet", "Info", "Sheet"}));
}

TEST_F(TabStripTest, RemovingAndClearingRaiseNothing)
{
    strip_.Tabs().Add(1, "Info", "&Information");
    strip_.Tabs().Add(2, "Format", "&Format");
    strip_.Tabs().Item("Format").SetSelected(true);
    clicks_.clear();
    strip_.Tabs().Remove("Format");
    EXPECT_EQ(strip_.SelectedItem().Key(), "Info");
    strip_.Tabs().Clear();
    EXPECT_EQ(strip_.Tabs().Count(), 0);
    EXPECT_THAT([&] { strip_.SelectedItem(); }, RaisesComError(91));
    EXPECT_TRUE(clicks_.isEmpty());
}

} // namespace
} // namespace ct380
