// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "kit/qt_ui_services.h"

#include "kit/clipboard_format.h"
#include "kit/form.h"
#include "kit/help_pages.h"
#include "kit/help_window.h"
#include "kit/mouse_pointer.h"
#include "kit/msg_box_buttons.h"
#include "runtime/locale_id.h"
#include <CT380DUDeveviduze/host/com_error.h>
#include <CT380DUDeveviduze/kit/msg_box_style.h>
#include <CT380DUDeveviduze/runtime/project_name.h>

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>

#include <algorithm>
#include <array>

namespace ct380 {
namespace {

// Carries out user interface requests through Qt: message boxes, modal forms, the override cursor,
// the locale, popup menus, clipboard queries and help windows. For a message box, the style gives
// a list of answers, each answer gives a button, and the clicked button's position leads back to
// the answer. SetMousePointer keeps overriding_ and pointer_ in step with Qt's override cursor
// stack, so each call depends on the one before. The help methods look for a page first and open a
// window only when there is one.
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
    // Reached only by an answer without a row; every answer MsgBoxButtons returns has one.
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

// The result is a zero-based position in the answer list, not an answer. It can lie past the end
// of a short list, so MsgBox clamps it.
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
    // Zero marks that there is no such answer: Yes with No gives 0, a lone OK gives OK.
    return answers.size() == 1 ? answers.front() : 0;
}

// Clipboard: what Linux applications offer where a metafile would be.
constexpr std::array<const char*, 5> kVectorPictureTypes{"image/svg+xml", "image/emf",
                                                         "image/x-emf", "image/wmf", "image/x-wmf"};

} // namespace

int QtUiServices::MsgBox(const QString& prompt, std::int32_t style, const QString& title)
{
    QMessageBox box(IconFor(style), title.isEmpty() ? QString::fromUtf16(ProjectName) : title,
                    QString(prompt).replace(QStringLiteral("\r\n"), QStringLiteral("\n")),
                    QMessageBox::NoButton, QApplication::activeWindow());
    // Left to its default, Qt would guess the format and could show a prompt containing tags as
    // rich text.
    box.setTextFormat(Qt::PlainText);
    const std::vector<int> answers = MsgBoxButtons(style);
    std::vector<QPushButton*> buttons;
    for (const int answer : answers)
        buttons.push_back(box.addButton(ButtonFor(answer)));
    // Two buttons with DefaultButton3 give min(2, 1) = 1, the second button. The subtraction
    // cannot wrap because the list of answers is never empty.
    box.setDefaultButton(buttons[std::min(DefaultButtonPosition(style), buttons.size() - 1)]);
    const int escape = EscapeAnswer(answers);
    if (escape != 0)
        box.setEscapeButton(box.button(ButtonFor(escape)));
    box.exec();
    // Buttons and answers were filled in the same order, so the position found here is also the
    // answer's. When the box closed without one of these buttons, the Esc answer stands in, or
    // else the first answer.
    const auto clicked = std::find(buttons.begin(), buttons.end(), box.clickedButton());
    if (clicked == buttons.end())
        return escape != 0 ? escape : answers.front();
    return answers[static_cast<std::size_t>(clicked - buttons.begin())];
}

void QtUiServices::RunModal(Form& form)
{
    if (form.Visible())
        RaiseError(error_number::FormAlreadyDisplayed);
    // Loading may end with the form destroyed, so its lifetime is checked through this token
    // before the form is touched again.
    const auto alive = form.AliveToken();
    form.Load();
    if (!alive.expired())
        form.Widget().exec();
}

void QtUiServices::SetMousePointer(std::int16_t pointer)
{
    // The screen has no icon of its own: its custom pointer is the default one.
    const auto cursor = CursorForPointer(pointer);
    // An unknown value has already raised its error, before anything changed. At most one cursor
    // from here is on Qt's stack: starting with none, pointer 11 pushes one, 13 then replaces it
    // and 0 pops it.
    if (!cursor) {
        if (overriding_)
            QApplication::restoreOverrideCursor();
    } else if (overriding_) {
        QApplication::changeOverrideCursor(*cursor);
    } else {
        QApplication::setOverrideCursor(*cursor);
    }
    overriding_ = cursor.has_value();
    // Kept even when no cursor results, so a custom pointer still reads back as 99.
    pointer_ = pointer;
}

std::int32_t QtUiServices::DefaultLocaleId() const
{
    // The environment as it is now, so a locale chosen for this process counts.
    for (const char* variable : {"LC_ALL", "LANG"}) {
        // LC_ALL wins over LANG, and a variable set to nothing counts as unset.
        const QString name = qEnvironmentVariable(variable);
        if (!name.isEmpty())
            return LocaleIdFromName(name);
    }
    return LocaleIdFromName(QLocale::system().name());
}

// The default locale: the system's unless the host chose another.
QLocale QtUiServices::UserLocale() const
{
    return QLocale();
}

// Popup menus
QAction* QtUiServices::PopupMenu(QMenu& menu, const QPoint& at)
{
    // Blocks until the menu closes; the result is null when nothing was chosen.
    return menu.exec(at);
}

// Clipboard
bool QtUiServices::IsClipboardFormatAvailable(std::int32_t format) const
{
    // Null while nothing is on the clipboard, and again after clear().
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data)
        return false;
    switch (format) {
    case clipboard_format::Text:
        return data->hasText();
    case clipboard_format::Bitmap:
    case clipboard_format::DeviceIndependentBitmap:
        return data->hasImage();
    case clipboard_format::MetafilePicture:
        return std::any_of(kVectorPictureTypes.begin(), kVectorPictureTypes.end(),
                           [&](const char* type) { return data->hasFormat(QLatin1String(type)); });
    default:
        return false;
    }
}

// Context help
namespace {

// A help window over a modal dialog must be the dialog's own, or the dialog blocks it.
QWidget* DefaultHelpOwner()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

} // namespace

void QtUiServices::ShowContextHelp(const QString& helpFile, std::int32_t contextId)
{
    if (const auto page = HelpPageOrMessage(*this, helpFile, contextId))
        HelpWindow::ShowPage(*page, DefaultHelpOwner());
}

void QtUiServices::ShowHelpContents(const QString& helpFile, Form* owner)
{
    // An owner given by the caller wins over the modal or active window.
    if (const auto page = HelpPageOrMessage(*this, helpFile, std::nullopt))
        HelpWindow::ShowPage(*page, owner ? &owner->Widget() : DefaultHelpOwner());
}

} // namespace ct380
