// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "kit/combo_box.h"
#include "kit/form.h"
#include "kit/text_box.h"
#include "kit_test.h"
#include "support/com_error_matchers.h"
#include <CT380DUDeveviduze/host/com_error.h>

#include <QDialog>
#include <QTest>
#include <QWidget>

namespace ct380 {
namespace {

using testing::RaisesComError;

// Two fields and a combo on a shown, active form; every focus event is logged by name.
class FocusEventsTest : public KitTest {
protected:
    // Brings the tests to a common start: the form is active, the first field has the focus and
    // the log is empty. The window must really be active, since Qt gives keyboard focus only to
    // widgets in the active window. Clearing the log comes last, so that events from showing the
    // form and setting the first focus are not counted.
    void SetUp() override
    {
        KitTest::SetUp();
        txtA_ = form_.Add<TextBox>(QStringLiteral("txtLineSPX"));
        txtB_ = form_.Add<TextBox>(QStringLiteral("txtLineSPY"));
        cbo_ = form_.Add<ComboBox>(QStringLiteral("cboCategory"));
        // The element type is spelled out because the pointers have different types and the list
        // could not be deduced from them.
        for (Control* control : std::initializer_list<Control*>{txtA_, txtB_, cbo_}) {
            control->GotFocus.Connect([this, control] { Note(*control, "GotFocus"); });
            control->LostFocus.Connect([this, control] { Note(*control, "LostFocus"); });
        }
        form_.Show();
        form_.Widget().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form_.Widget()));
        txtA_->SetFocus();
        log_.clear();
    }

    // Builds entries such as txtLineSPX_GotFocus, so one list shows both which control was
    // involved and in what order.
    void Note(const Control& control, const char* event)
    {
        log_.push_back(control.Name() + QLatin1Char('_') + QLatin1String(event));
    }

    Form form_{QStringLiteral("frmFocus")};
    TextBox* txtA_ = nullptr;
    TextBox* txtB_ = nullptr;
    ComboBox* cbo_ = nullptr;
    QStringList log_;
};

// Moves the focus once by code and once by the Tab key; both must report the control that loses it
// before the one that gains it.
TEST_F(FocusEventsTest, MovingFocusRaisesLostFocusThenGotFocus)
{
    txtB_->SetFocus();
    QTest::keyClick(&txtB_->Widget(), Qt::Key_Tab);

    EXPECT_EQ(log_, QStringList({QStringLiteral("txtLineSPX_LostFocus"),
                                 QStringLiteral("txtLineSPY_GotFocus"),
                                 QStringLiteral("txtLineSPY_LostFocus"),
                                 QStringLiteral("cboCategory_GotFocus")}));
    EXPECT_EQ(form_.ActiveControl(), cbo_);
}

// Giving the combo box index 0 pushes the two fields to 1 and 2. Tab then goes from index 1 to
// index 2 and wraps round to index 0.
TEST_F(FocusEventsTest, TabFollowsTabIndexAcrossTheForm)
{
    cbo_->SetTabIndex(0);
    EXPECT_EQ(cbo_->TabIndex(), 0);
    EXPECT_EQ(txtA_->TabIndex(), 1) << "the others move along";
    EXPECT_EQ(txtB_->TabIndex(), 2);

    QTest::keyClick(&txtA_->Widget(), Qt::Key_Tab);
    // The second key goes to whichever widget has the focus now, as a real key press would.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);

    EXPECT_EQ(log_, QStringList({QStringLiteral("txtLineSPX_LostFocus"),
                                 QStringLiteral("txtLineSPY_GotFocus"),
                                 QStringLiteral("txtLineSPY_LostFocus"),
                                 QStringLiteral("cboCategory_GotFocus")}));
}

// TabStop takes the field out of the Tab order, so one key press goes from the first field
// straight to the combo box.
TEST_F(FocusEventsTest, FieldWithoutTabStopIsSkippedByTab)
{
    txtB_->SetTabStop(false);
    EXPECT_FALSE(txtB_->TabStop());

    QTest::keyClick(&txtA_->Widget(), Qt::Key_Tab);

    EXPECT_EQ(form_.ActiveControl(), cbo_);
}

// Qt sends focus-out and focus-in events when a window is deactivated and activated again. The kit
// must not pass these on, or a handler that checks a field on leaving it would run each time the
// user switches windows.
TEST_F(FocusEventsTest, SwitchingToAnotherWindowIsNotLeavingTheField)
{
    QWidget other;
    other.setObjectName(QStringLiteral("otherWindow"));
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    form_.Widget().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form_.Widget()));
    other.hide();

    EXPECT_TRUE(log_.isEmpty()) << log_.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(form_.ActiveControl(), txtA_);
    form_.Hide();
}

// In an inactive window Qt merely remembers which widget is to get the focus. The kit therefore
// has to raise the events at the call, and must not repeat them when activation delivers the real
// focus.
TEST_F(FocusEventsTest, SetFocusOnAnInactiveWindowStillRaisesTheFocusEvents)
{
    QWidget other;
    other.setObjectName(QStringLiteral("otherWindow"));
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));

    txtB_->SetFocus();
    EXPECT_EQ(log_, QStringList({QStringLiteral("txtLineSPX_LostFocus"),
                                 QStringLiteral("txtLineSPY_GotFocus")}));

    other.hide();
    form_.Widget().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form_.Widget()));
    EXPECT_EQ(QApplication::focusWidget(), &txtB_->Widget());
    EXPECT_EQ(log_.size(), 2) << "coming back raises nothing twice";
    form_.Hide();
}

// The call fails before anything moves: the empty log shows that the first field was not told it
// had lost the focus.
TEST_F(FocusEventsTest, FocusCannotGoToAHiddenField)
{
    txtB_->SetVisible(false);
    EXPECT_THAT([&] { txtB_->SetFocus(); }, RaisesComError(error_number::InvalidProcedureCall));
    EXPECT_TRUE(log_.isEmpty());
}

} // namespace
} // namespace ct380
