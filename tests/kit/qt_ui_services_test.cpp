// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "kit/form.h"
#include "kit/mouse_pointer.h"
#include "kit/qt_ui_services.h"
#include "kit_test.h"
#include "runtime/locale_id.h"
#include <CT380DUDeveviduze/kit/msg_box_style.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QMetaObject>
#include <QPushButton>

#include <optional>

namespace ct380 {
namespace {

// Sets environment variables for one test and puts the old values back afterwards.
class ScopedEnvironment {
public:
    ~ScopedEnvironment()
    {
        for (const auto& [name, value] : saved_) {
            if (value)
                qputenv(name.constData(), *value);
            else
                qunsetenv(name.constData());
        }
    }
    void Set(const char* name, const char* value)
    {
        // The old value has to be read before the variable is overwritten.
        Remember(name);
        qputenv(name, value);
    }
    void Unset(const char* name)
    {
        Remember(name);
        qunsetenv(name);
    }

private:
    void Remember(const char* name)
    {
        // Stays empty for a variable that is not set, which keeps that case apart from one set to
        // an empty value.
        std::optional<QByteArray> value;
        if (qEnvironmentVariableIsSet(name))
            value = qgetenv(name);
        saved_.emplace_back(QByteArray(name), value);
    }
    std::vector<std::pair<QByteArray, std::optional<QByteArray>>> saved_;
};

// Calls the Qt services directly. MsgBox and RunModal block, so what the user would do is queued
// first and runs inside their event loop.
class QtUiServicesTest : public KitTest {
protected:
    QtUiServices services_;
};

TEST_F(QtUiServicesTest, DefaultLocaleFollowsTheEnvironmentOfTheProcess)
{
    ScopedEnvironment environment;
    environment.Set("LC_ALL", "ja_JP.UTF-8");
    environment.Set("LANG", "de_DE.UTF-8");
    // The two variables name different languages, so the answer shows which of them was used.
    EXPECT_EQ(services_.DefaultLocaleId(), LocaleIdJapanese) << "LC_ALL wins";

    environment.Unset("LC_ALL");
    // The second call gives a new answer, so the environment is read again and not remembered. The
    // ".UTF-8" ending makes no difference to the locale id.
    EXPECT_EQ(services_.DefaultLocaleId(), LocaleIdFromName(QStringLiteral("de_DE")));
}

TEST_F(QtUiServicesTest, HourglassIsTheApplicationsOverrideCursorUntilRestored)
{
    services_.SetMousePointer(mouse_pointer::Hourglass);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    // Qt keeps override cursors on a stack. The second pointer has to replace the first and not go
    // on top of it, or the single restore below would leave the wait cursor showing.
    services_.SetMousePointer(mouse_pointer::ArrowHourglass);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::BusyCursor);

    services_.SetMousePointer(mouse_pointer::Default);

    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "one override, restored once";
    EXPECT_EQ(services_.MousePointer(), mouse_pointer::Default);
}

TEST_F(QtUiServicesTest, RunModalReturnsWhenTheFormIsHidden)
{
    Form form(QStringLiteral("frmModal"));
    // Starts as false, so the test also fails if the queued call does not run.
    bool wasModal = false;
    QMetaObject::invokeMethod(
        qApp,
        [&] {
            // Has to be read before Hide, which ends the modal loop. Hiding does not unload the
            // form, as the checks after RunModal show.
            wasModal = form.Widget().isModal() && form.Visible();
            form.Hide();
        },
        Qt::QueuedConnection);

    services_.RunModal(form);

    EXPECT_TRUE(wasModal);
    EXPECT_TRUE(form.Loaded());
    EXPECT_FALSE(form.Visible());
}

TEST_F(QtUiServicesTest, MessageBoxShowsTheButtonsIconDefaultAndTitleOfItsStyle)
{
    // Filled in while the box is open, because the box can no longer be inspected after MsgBox
    // returns.
    struct Seen {
        QStringList buttons;
        bool noIsDefault = false;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QString title;
        QString text;
    } seen;
    QMetaObject::invokeMethod(
        qApp,
        [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            for (QAbstractButton* button : box->buttons())
                seen.buttons.push_back(button->text());
            seen.noIsDefault = box->defaultButton() == box->button(QMessageBox::No);
            seen.icon = box->icon();
            seen.title = box->windowTitle();
            seen.text = box->text();
            // Clicking closes the box and lets MsgBox return; without it the call would go on
            // waiting.
            box->button(QMessageBox::No)->click();
        },
        Qt::QueuedConnection);

    // DefaultButton2 means the second button of Yes, No and Cancel, which is No. The line break is
    // passed as "\r\n" and has to reach the box as "\n".
    const int answer =
        services_.MsgBox(QStringLiteral("Invalid Unit Value!\r\nTry again."),
                         msg_box::YesNoCancel | msg_box::Question | msg_box::DefaultButton2,
                         QStringLiteral("Error"));

    EXPECT_EQ(answer, msg_box_result::No);
    EXPECT_EQ(seen.buttons.size(), 3);
    EXPECT_TRUE(seen.noIsDefault);
    EXPECT_EQ(seen.icon, QMessageBox::Question);
    EXPECT_EQ(seen.title, QStringLiteral("Error"));
    EXPECT_EQ(seen.text, QStringLiteral("Invalid Unit Value!\nTry again."));
}

TEST_F(QtUiServicesTest, MessageBoxWithoutATitleOfItsOwnShowsTheLibraryName)
{
    QString title;
    QMetaObject::invokeMethod(
        qApp,
        [&] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            title = box->windowTitle();
            // QMessageBox treats a lone button as its escape button, so closing the window counts
            // as pressing OK.
            box->close();
        },
        Qt::QueuedConnection);

    EXPECT_EQ(services_.MsgBox(QStringLiteral("No Properties available for object."),
                               msg_box::OkOnly, QString()),
              msg_box_result::Ok)
        << "closing a box with only OK answers OK";
    EXPECT_EQ(title, QStringLiteral("CT380DUDeveviduze"));
}

} // namespace
} // namespace ct380
