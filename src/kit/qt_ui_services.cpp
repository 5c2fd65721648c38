#include "kit/qt_ui_services.h"

#include "shared/project_name.h"
#include "kit/form.h"
#include "kit/kit_errors.h"
#include "kit/mouse_pointer.h"
#include "kit/msg_box_buttons.h"
#include "kit/msg_box_style.h"
#include "shared/locale_id.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>
#include <array>

namespace ct380 {
namespace {

struct ButtonAnswer {
    int answer;
    QMessageBox::StandardButton button;
};

constexpr std::array<ButtonAnswer, 7> kButtons{{
    {msg_box_result::Ok, QMessageBox::Ok},
    {msg_box_result::Cancel, QMessageBox::Cancel},
    {msg_box_result::Abort, QMessageBox::Abort},
    {msg_box_result::Retry, QMessageBox::Retry},
    {msg_box_result::Ignore, QMessageBox::Ignore},
    {msg_box_result::Yes, QMessageBox::Yes},
    {msg_box_result::No, QMessageBox::No},
}};

QMessageBox::StandardButton ButtonFor(int answer)
{
    for (const ButtonAnswer& entry : kButtons) {
        if (entry.answer == answer)
            return entry.button;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon IconFor(std::int32_t style)
{
    switch (style & msg_box::IconMask) {
    case msg_box::Critical:
        return QMessageBox::Critical;
    case msg_box::Question:
        return QMessageBox::Question;
    case msg_box::Exclamation:
        return QMessageBox::Warning;
    case msg_box::Information:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

std::size_t DefaultButtonPosition(std::int32_t style)
{
    switch (style & msg_box::DefaultButtonMask) {
    case msg_box::DefaultButton2:
        return 1;
    case msg_box::DefaultButton3:
        return 2;
    default:
        return 0;
    }
}

// Esc answers Cancel when there is one, or the only button; otherwise it does nothing.
int EscapeAnswer(const std::vector<int>& answers)
{
    if (std::find(answers.begin(), answers.end(), msg_box_result::Cancel) != answers.end())
        return msg_box_result::Cancel;
    return answers.size() == 1 ? answers.front() : 0;
}

} // namespace

int QtUiServices::MsgBox(const QString& prompt, std::int32_t style, const QString& title)
{
    QMessageBox box(IconFor(style), title.isEmpty() ? QString::fromUtf16(ProjectName) : title,
                    QString(prompt).replace(QStringLiteral("\r\n"), QStringLiteral("\n")),
                    QMessageBox::NoButton, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    const std::vector<int> answers = MsgBoxButtons(style);
    std::vector<QPushButton*> buttons;
    for (const int answer : answers)
        buttons.push_back(box.addButton(ButtonFor(answer)));
    box.setDefaultButton(buttons[std::min(DefaultButtonPosition(style), buttons.size() - 1)]);
    const int escape = EscapeAnswer(answers);
    if (escape != 0)
        box.setEscapeButton(box.button(ButtonFor(escape)));
    box.exec();
    const auto clicked = std::find(buttons.begin(), buttons.end(), box.clickedButton());
    if (clicked == buttons.end())
        return escape != 0 ? escape : answers.front();
    return answers[static_cast<std::size_t>(clicked - buttons.begin())];
}

void QtUiServices::RunModal(Form& form)
{
    if (form.Visible())
        RaiseFormAlreadyDisplayed();
    const auto alive = form.AliveToken();
    form.Load();
    if (!alive.expired())
        form.Widget().exec();
}

void QtUiServices::SetMousePointer(std::int16_t pointer)
{
    const auto shape = CursorShapeForPointer(pointer);
    const bool overridden = pointer_ != mouse_pointer::Default;
    if (!shape) {
        if (overridden)
            QApplication::restoreOverrideCursor();
    } else if (overridden) {
        QApplication::changeOverrideCursor(*shape);
    } else {
        QApplication::setOverrideCursor(*shape);
    }
    pointer_ = pointer;
}

std::int32_t QtUiServices::DefaultLocaleId() const
{
    // The environment as it is now, so a locale chosen for this process counts.
    for (const char* variable : {"LC_ALL", "LANG"}) {
        const QString name = qEnvironmentVariable(variable);
        if (!name.isEmpty())
            return LocaleIdFromName(name);
    }
    return LocaleIdFromName(QLocale::system().name());
}

QLocale QtUiServices::UserLocale() const
{
    return QLocale::system();
}

} // namespace ct380
