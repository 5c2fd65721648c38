// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "watermark_fixture.h"

#include "kit/check_box.h"
#include "kit/command_button.h"
#include "kit/text_box.h"
#include "watermark/frm_watermark.h"
#include <CT380DUDeveviduze/kit/msg_box_style.h>
#include <CT380DUDeveviduze/runtime/running_objects.h>

#include <QTest>

#include <optional>

namespace ct380::testing {
namespace {

// Drives the watermark test form through its own controls, with queued scripts standing in for the
// user. The simulated host is registered as running under kHostName for each test, and a script
// queued before the form is shown presses buttons and reads controls while it is up. What the form
// did is then read from the recorded messages, modal runs and error reports, and from the
// watermark service.
const QString kHostName = QStringLiteral("CorvaneTevloPFD.Application");

template <class T> T& ControlOf(Form& form, const char* name)
{
    // Casting to a reference throws std::bad_cast when the named control is of another type, so a
    // wrong name or type never yields a null to check.
    return dynamic_cast<T&>(form.Controls().Item(QString::fromLatin1(name)));
}

// The registration is a derived member, so it is made after the base fixture and released before
// it is destroyed.
class WatermarkTestForm : public WatermarkFixture {
protected:
    // The form attaches to the host it finds running.
    std::optional<RunningObjectRegistration> running{std::in_place, kHostName,
                                                     Ref<HostApplication>(host().HostPtr())};

    // Opens the form and runs the script while it is shown.
    bool Open(ScriptedUiServices::Script script, const QString& samplePath = {})
    {
        // The script must be queued before the form is shown, because it has to run during the
        // call below.
        ui().QueueScript(std::move(script));
        return ShowWatermarkTestForm(samplePath);
    }
};

TEST_F(WatermarkTestForm, WithoutARunningHostTheFormSaysSoAndDoesNotOpen)
{
    // Without its registration the host still exists but can't be found as running.
    running.reset();
    EXPECT_FALSE(ShowWatermarkTestForm(Picture()));
    EXPECT_TRUE(ui().ModalRuns().empty());
    ASSERT_EQ(ui().Messages().size(), 1u);
    EXPECT_TRUE(ui().Messages().front().prompt.endsWith(kHostName));
    EXPECT_EQ(ui().Messages().front().style, msg_box::OkOnly | msg_box::Exclamation);
}

TEST_F(WatermarkTestForm, AddIsEnabledExactlyWhenThereIsAPath)
{
    ASSERT_TRUE(Open([](Form& form) {
        EXPECT_EQ(form.Caption(), QStringLiteral("Watermark Test Harness"));
        auto& txtAdd = ControlOf<TextBox>(form, "txtAdd");
        auto& cmdAdd = ControlOf<CommandButton>(form, "cmdAdd");
        EXPECT_FALSE(txtAdd.Text().isEmpty()) << "a sample path to begin with";
        EXPECT_FALSE(cmdAdd.Enabled()) << "until the path is edited";
        txtAdd.SetText(QString());
        EXPECT_FALSE(cmdAdd.Enabled());
        // One character is enough: the button looks for text, not for a file that exists.
        txtAdd.SetText(QStringLiteral("C"));
        EXPECT_TRUE(cmdAdd.Enabled());
        txtAdd.SetText(QString());
        EXPECT_FALSE(cmdAdd.Enabled());
    }));
}

TEST_F(WatermarkTestForm, EscLeavesTheFormAsExitDoes)
{
    ASSERT_TRUE(Open([](Form& form) {
        QTest::keyClick(&form.Widget(), Qt::Key_Escape);
        EXPECT_FALSE(form.Visible());
    }));
    EXPECT_TRUE(reports().empty());
}

TEST_F(WatermarkTestForm, EachButtonCallsItsOneMemberOnTheActiveSheet)
{
    ASSERT_TRUE(Open(
        [&](Form& form) {
            auto& chkVisible = ControlOf<CheckBox>(form, "chkVisible");
            // A path handed to Open enables cmdAdd without an edit, unlike the default sample text
            // in the test above. A failed ASSERT here leaves only the script, not the test body.
            ASSERT_TRUE(ControlOf<CommandButton>(form, "cmdAdd").Enabled());
            ControlOf<CommandButton>(form, "cmdAdd").Press();
            EXPECT_EQ(service->CurrentWatermark(ActiveSheet()), Picture());

            ControlOf<CommandButton>(form, "cmdCurrent").Press();
            ControlOf<CommandButton>(form, "cmdGet").Press();
            EXPECT_EQ(chkVisible.Value(), check_value::Checked);
            // Changing the box alone doesn't touch the sheet; cmdSet carries its value there.
            chkVisible.SetValue(check_value::Unchecked);
            ControlOf<CommandButton>(form, "cmdSet").Press();
            EXPECT_FALSE(service->Visible(ActiveSheet()));

            ControlOf<CommandButton>(form, "cmdClear").Press();
            EXPECT_TRUE(WatermarkFrames().empty());
            ControlOf<CommandButton>(form, "cmdCurrent").Press();
            ControlOf<CommandButton>(form, "cmdGet").Press();
            EXPECT_EQ(chkVisible.Value(), check_value::Unchecked);

            ControlOf<CommandButton>(form, "cmdExit").Press();
            EXPECT_FALSE(form.Visible());
        },
        Picture()));

    // Only the two presses of cmdCurrent show a message: the first names the picture, the second
    // comes after cmdClear and so has nothing after the line break.
    ASSERT_EQ(ui().Messages().size(), 2u);
    EXPECT_EQ(ui().Messages()[0].prompt, QStringLiteral("Current Watermark is:\r\n") + Picture());
    EXPECT_EQ(ui().Messages()[1].prompt, QStringLiteral("Current Watermark is:\r\n"));
    EXPECT_EQ(ui().Messages()[1].style, msg_box::OkOnly);
    ASSERT_EQ(ui().ModalRuns().size(), 1u);
    EXPECT_FALSE(ui().ModalRuns().front().leftVisible) << "Exit hid the form";
    EXPECT_TRUE(reports().empty());
}

} // namespace
} // namespace ct380::testing
