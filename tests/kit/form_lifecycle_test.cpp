// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "kit/form.h"
#include "kit/text_box.h"
#include "kit_test.h"

#include <QTest>

namespace ct380 {
namespace {

// Logs its hooks; QueryUnload cancels while cancelUnload is set.
class LoggingForm final : public Form {
public:
    // Adds a text box, so the form has a control like those in real use.
    LoggingForm() : Form(QStringLiteral("frmLogging"))
    {
        txtName = Add<TextBox>(QStringLiteral("txtName"));
    }

    TextBox* txtName;
    QStringList log;
    bool cancelUnload = false;

protected:
    void Form_Load() override { log.push_back(QStringLiteral("Load")); }
    // Logs the mode before answering, so a cancelled attempt leaves an entry too. With the flag
    // off it writes false to cancel and unloading goes on.
    void Form_QueryUnload(bool& cancel, std::int16_t unloadMode) override
    {
        log.push_back(QStringLiteral("QueryUnload %1").arg(unloadMode));
        cancel = cancelUnload;
    }
    void Form_Unload(bool&) override { log.push_back(QStringLiteral("Unload")); }
};

class FormLifecycleTest : public KitTest {
protected:
    LoggingForm form_;
};

// Hiding does not unload, so the second Show must not run Form_Load again. After a real unload the
// form object can be reused, and loading it runs the hook once more. Mode 1 in the log stands for
// an unload asked for by code.
TEST_F(FormLifecycleTest, LoadRunsOncePerLoadBeforeTheFirstShow)
{
    form_.Show();
    form_.Hide();
    form_.Show();
    EXPECT_EQ(form_.log, QStringList({QStringLiteral("Load")}));

    EXPECT_TRUE(form_.Unload());
    EXPECT_FALSE(form_.Visible());
    EXPECT_FALSE(form_.Loaded());
    form_.Load();
    EXPECT_EQ(form_.log, QStringList({QStringLiteral("Load"), QStringLiteral("QueryUnload 1"),
                                      QStringLiteral("Unload"), QStringLiteral("Load")}));
}

// Closing the window goes through the same hooks as Unload, but with mode 0. The first attempt is
// cancelled, so it logs QueryUnload without an Unload after it and the window stays visible; the
// second logs both.
TEST_F(FormLifecycleTest, TheCloseBoxAsksWithModeZeroAndCanBeCancelled)
{
    form_.Show();
    form_.cancelUnload = true;

    form_.Widget().close();
    EXPECT_TRUE(form_.Visible());

    form_.cancelUnload = false;
    form_.Widget().close();
    EXPECT_FALSE(form_.Visible());
    EXPECT_EQ(form_.log, QStringList({QStringLiteral("Load"), QStringLiteral("QueryUnload 0"),
                                      QStringLiteral("QueryUnload 0"), QStringLiteral("Unload")}));
}

// Unloading a form that was not loaded succeeds without running the hooks, as there is nothing to
// ask about. For a loaded form, Unload returns false when the hook cancels, and the form stays
// loaded.
TEST_F(FormLifecycleTest, UnloadByCodeCanBeCancelledAndAnUnloadedFormIsNotAsked)
{
    LoggingForm never;
    EXPECT_TRUE(never.Unload());
    EXPECT_TRUE(never.log.isEmpty());

    form_.Load();
    form_.cancelUnload = true;
    EXPECT_FALSE(form_.Unload());
    EXPECT_TRUE(form_.Loaded());
}

// A failing Form_Load must not escape from Show. The error is reported as Form_Load, without the
// form's own name frmFailing, unlike control events, which carry the control's name.
TEST_F(FormLifecycleTest, ErrorsInHooksReachTheHookUnderTheHookName)
{
    struct FailingForm final : Form {
        FailingForm() : Form(QStringLiteral("frmFailing")) {}
        void Form_Load() override { throw ComError(49002, QStringLiteral("no host")); }
    } failing;

    failing.Show();
    failing.Hide();

    ASSERT_EQ(escaped_.size(), 1u);
    EXPECT_EQ(escaped_[0].where, QStringLiteral("Form_Load"));
    EXPECT_EQ(escaped_[0].error.Number(), 49002);
}

} // namespace
} // namespace ct380
