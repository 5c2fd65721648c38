// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "kit/command_button.h"
#include "kit/form.h"
#include "kit/mouse_pointer.h"
#include "kit/text_box.h"
#include "kit_test.h"
#include "support/com_error_matchers.h"
#include <CT380DUDeveviduze/host/com_error.h>
#include <CT380DUDeveviduze/kit/msg_box_style.h>

namespace ct380 {
namespace {

using testing::RaisesComError;

class ScriptedUiServicesTest : public KitTest {};

TEST_F(ScriptedUiServicesTest, MessagesAreRecordedAndAnsweredFromTheQueueElseWithTheFirstButton)
{
    const struct {
        std::int32_t style;
        int unqueuedAnswer;
    } styles[] = {
        {msg_box::OkOnly | msg_box::Information, msg_box_result::Ok},
        {msg_box::OkCancel, msg_box_result::Ok},
        {msg_box::AbortRetryIgnore | msg_box::DefaultButton2, msg_box_result::Abort},
        {msg_box::YesNoCancel | msg_box::Question, msg_box_result::Yes},
        {msg_box::YesNo | msg_box::Exclamation, msg_box_result::Yes},
        {msg_box::RetryCancel | msg_box::Critical, msg_box_result::Retry},
    };
    // The answer queue is empty throughout this loop. DefaultButton2 does not alter the outcome:
    // the first button of Abort, Retry, Ignore is still Abort.
    for (const auto& s : styles) {
        SCOPED_TRACE(s.style);
        EXPECT_EQ(Ui().MsgBox(QStringLiteral("p"), s.style, QString()), s.unqueuedAnswer);
    }

    // Two answers for the two calls below, taken first in, first out, which leaves none pending at
    // the end.
    ui_->QueueAnswer(msg_box_result::No);
    ui_->QueueAnswer(msg_box_result::Cancel);
    EXPECT_EQ(Ui().MsgBox(QStringLiteral("Save?"), msg_box::YesNoCancel, QStringLiteral("A")),
              msg_box_result::No);
    EXPECT_EQ(Ui().MsgBox(QStringLiteral("Again?"), msg_box::YesNoCancel, QStringLiteral("B")),
              msg_box_result::Cancel);

    // Six unqueued calls from the table and two queued ones; both kinds are recorded.
    ASSERT_EQ(ui_->Messages().size(), 8u);
    const auto& last = ui_->Messages().back();
    EXPECT_EQ(last.prompt, QStringLiteral("Again?"));
    EXPECT_EQ(last.style, msg_box::YesNoCancel);
    EXPECT_EQ(last.title, QStringLiteral("B"));
    EXPECT_EQ(ui_->Messages()[0].title, QString()) << "no title of its own stays empty";
    EXPECT_EQ(ui_->PendingAnswers(), 0u);
}

// A dialog whose OK hides it and whose Form_Load counts its loads.
class DialogForm final : public Form {
public:
    DialogForm() : Form(QStringLiteral("frmDialog"))
    {
        SetCaption(QStringLiteral("Category View Filter"));
        txtName = Add<TextBox>(QStringLiteral("txtName"));
        cmdOK = Add<CommandButton>(QStringLiteral("cmdOK"));
        // A press of the button, by SetValue(true) too, arrives here through the Click event.
        cmdOK->Click.Connect([this] { cmdOK_Click(); });
    }
    void cmdOK_Click()
    {
        Ui().SetMousePointer(mouse_pointer::Hourglass);
        applied = txtName->Text();
        Ui().SetMousePointer(mouse_pointer::Default);
        // Hiding is what marks the dialog as finished: a run whose form is still visible after its
        // script is recorded with leftVisible set.
        Hide();
    }

    TextBox* txtName;
    CommandButton* cmdOK;
    QString applied;
    // Counts loads and not showings, so a form that is hidden and shown again stays at 1.
    int loads = 0;

protected:
    void Form_Load() override { ++loads; }
};

TEST_F(ScriptedUiServicesTest, RunModalRunsTheScriptOnTheShownForm)
{
    DialogForm form;
    bool wasVisible = false;
    // The script runs inside RunModal, once the form is visible. It captures locals by reference,
    // which works because RunModal returns before they go out of scope.
    ui_->QueueScript([&](Form& shown) {
        wasVisible = shown.Visible();
        EXPECT_EQ(&shown, &form);
        form.txtName->SetText(QStringLiteral("P-101"));
        form.cmdOK->SetValue(true);
    });

    Ui().RunModal(form);

    EXPECT_TRUE(wasVisible);
    EXPECT_EQ(form.loads, 1);
    EXPECT_EQ(form.applied, QStringLiteral("P-101"));
    EXPECT_FALSE(form.Visible());
    ASSERT_EQ(ui_->ModalRuns().size(), 1u);
    EXPECT_EQ(ui_->ModalRuns()[0].formName, QStringLiteral("frmDialog"));
    EXPECT_EQ(ui_->ModalRuns()[0].caption, QStringLiteral("Category View Filter"));
    EXPECT_FALSE(ui_->ModalRuns()[0].leftVisible);
    EXPECT_EQ(ui_->MousePointerHistory(),
              (std::vector<std::int16_t>{mouse_pointer::Hourglass, mouse_pointer::Default}));
    EXPECT_EQ(ui_->MousePointer(), mouse_pointer::Default);
}

TEST_F(ScriptedUiServicesTest, AFormTheScriptLeavesShownIsRecordedAndHidden)
{
    DialogForm form;

    // No script is queued, so nothing presses OK. The second call also proves that the first one
    // hid the form, as a form still shown would be refused.
    Ui().RunModal(form);
    Ui().RunModal(form);

    ASSERT_EQ(ui_->ModalRuns().size(), 2u);
    EXPECT_TRUE(ui_->ModalRuns()[0].leftVisible);
    EXPECT_TRUE(ui_->ModalRuns()[1].leftVisible);
    EXPECT_FALSE(form.Visible());
    EXPECT_EQ(form.loads, 1) << "hiding is not unloading";
}

TEST_F(ScriptedUiServicesTest, AShownFormCannotBeRunModally)
{
    DialogForm form;
    form.Show();
    // The refusal comes before anything is recorded, so the list of runs stays empty.
    EXPECT_THAT([&] { Ui().RunModal(form); }, RaisesComError(error_number::FormAlreadyDisplayed));
    EXPECT_TRUE(ui_->ModalRuns().empty());
    form.Hide();
}

TEST_F(ScriptedUiServicesTest, NestedModalRunsTakeTheNextScriptsInOrder)
{
    DialogForm outer;
    DialogForm inner;
    // The outer script starts the inner run while its own is still in progress, so the inner run
    // takes the second script.
    ui_->QueueScript([&](Form&) { Ui().RunModal(inner); });
    ui_->QueueScript([&](Form&) { inner.cmdOK->SetValue(true); });

    Ui().RunModal(outer);

    ASSERT_EQ(ui_->ModalRuns().size(), 2u);
    // Runs are listed in the order they began: the outer is entry 0 although the inner ended
    // first. Nothing hides the outer form, while the inner is hidden by its OK.
    EXPECT_TRUE(ui_->ModalRuns()[0].leftVisible);
    EXPECT_FALSE(ui_->ModalRuns()[1].leftVisible);
    EXPECT_EQ(ui_->PendingScripts(), 0u);
}

TEST_F(ScriptedUiServicesTest, UnknownMousePointerIsRefused)
{
    EXPECT_THROW(Ui().SetMousePointer(77), ComError);
    // A refused pointer must leave no trace in the history.
    EXPECT_TRUE(ui_->MousePointerHistory().empty());
}

} // namespace
} // namespace ct380
