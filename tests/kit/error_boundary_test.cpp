// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "kit/command_button.h"
#include "kit/form.h"
#include "kit/text_box.h"
#include "kit_test.h"

#include <QTest>

#include <stdexcept>

namespace ct380 {
namespace {

// Checks that exceptions thrown by event handlers stay inside the kit. Handlers connected to
// control events throw, the events are raised by simulated input or by code, and the errors are
// expected in escaped_ under the control and event name, not in the caller. Other tests cover a
// hook that throws itself and a form that is destroyed by its own handler.
class ErrorBoundaryTest : public KitTest {
protected:
    Form form_{QStringLiteral("frmErrors")};
};

// Four errors are expected from three actions. The click gives one, setting the text gives one
// from Change, and the key gives two: KeyPress throws first, then the character is still inserted
// and Change throws again.
TEST_F(ErrorBoundaryTest, WhatAHandlerThrowsReachesTheHookAndTheNextHandlerStillRuns)
{
    CommandButton* cmdOK = form_.Add<CommandButton>(QStringLiteral("cmdOK"));
    TextBox* txtName = form_.Add<TextBox>(QStringLiteral("txtName"));
    bool laterHandlerRan = false;
    cmdOK->Click.Connect([] { throw ComError(49001, QStringLiteral("No drawing")); });
    cmdOK->Click.Connect([&] { laterHandlerRan = true; });
    txtName->Change.Connect([] { throw std::runtime_error("bad text"); });
    // An int is not derived from std::exception, so this covers values that a handler for standard
    // exceptions alone would let through.
    txtName->KeyPress.Connect([](std::int16_t&) { throw 42; });

    QTest::mouseClick(&cmdOK->Widget(), Qt::LeftButton);
    EXPECT_NO_THROW(txtName->SetText(QStringLiteral("P-101")));
    QTest::keyClick(&txtName->Widget(), Qt::Key_A);

    // A fatal check, because the lines below index into the list.
    ASSERT_EQ(escaped_.size(), 4u);
    EXPECT_EQ(escaped_[0].where, QStringLiteral("cmdOK_Click"));
    EXPECT_EQ(escaped_[0].error.Number(), 49001);
    EXPECT_EQ(escaped_[1].where, QStringLiteral("txtName_Change"));
    EXPECT_EQ(escaped_[1].error.Description(), QStringLiteral("bad text"));
    EXPECT_EQ(escaped_[2].where, QStringLiteral("txtName_KeyPress"));
    EXPECT_EQ(escaped_[3].where, QStringLiteral("txtName_Change")) << "the key was still typed";
    EXPECT_TRUE(laterHandlerRan);
}

TEST_F(ErrorBoundaryTest, AFailingHookIsContainedToo)
{
    bool hookRan = false;
    // This hook takes the place of the recording one, so escaped_ is of no use here and local
    // flags show what ran.
    SetUnhandledErrorHook([&](const std::exception&, const QString&) {
        hookRan = true;
        throw std::logic_error("hook failed");
    });
    CommandButton* cmdOK = form_.Add<CommandButton>(QStringLiteral("cmdOK"));
    bool pressed = false;
    bool laterHandlerRan = false;
    cmdOK->Click.Connect([&] {
        pressed = true;
        throw std::runtime_error("handler failed");
    });
    cmdOK->Click.Connect([&] { laterHandlerRan = true; });

    // Setting the value by code raises Click just as the mouse does, and neither the handler's
    // exception nor the hook's may reach this caller.
    EXPECT_NO_THROW(cmdOK->SetValue(true));
    EXPECT_TRUE(pressed);
    EXPECT_TRUE(hookRan);
    EXPECT_TRUE(laterHandlerRan) << "the hook's own failure stopped the handlers";
}

// A form whose OK handler destroys it, as ending a command releases its form.
class SelfEndingForm final : public Form {
public:
    // The handler keeps a reference to the caller's pointer, which is still empty during
    // construction and is filled once make_unique returns. That pointer must outlive the form.
    explicit SelfEndingForm(std::unique_ptr<SelfEndingForm>& owner)
        : Form(QStringLiteral("frmSelfEnding"))
    {
        cmdOK = Add<CommandButton>(QStringLiteral("cmdOK"));
        // Being the default button lets Return in the text field raise Click, so the form is
        // destroyed from within the field's own key event.
        cmdOK->SetDefault(true);
        txtName = Add<TextBox>(QStringLiteral("txtName"));
        cmdOK->Click.Connect([&owner] { owner.reset(); });
        cmdOK->Click.Connect([] { ADD_FAILURE() << "a handler of a destroyed form ran"; });
    }
    CommandButton* cmdOK;
    TextBox* txtName;
};

// The handler deletes the form while Qt is still delivering the key press to one of its widgets.
// The dialog must be hidden at once but deleted later, or Qt would return into freed memory.
TEST_F(ErrorBoundaryTest, AFormMayBeDestroyedByItsOwnHandler)
{
    std::unique_ptr<SelfEndingForm> form;
    form = std::make_unique<SelfEndingForm>(form);
    form->Show();
    // Both pointers are fetched now because the form is gone after the key press. The QPointer
    // turns null when the dialog is deleted, which makes the moment of deletion visible.
    QPointer<QDialog> window = &form->Widget();
    QWidget* field = &form->txtName->Widget();

    QTest::keyClick(field, Qt::Key_Return);

    EXPECT_EQ(form, nullptr);
    ASSERT_FALSE(window.isNull()) << "Qt was still inside the window";
    EXPECT_FALSE(window->isVisible());
    // No event loop runs in this test, so the pending deletion is delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    EXPECT_TRUE(escaped_.empty());
}

} // namespace
} // namespace ct380
