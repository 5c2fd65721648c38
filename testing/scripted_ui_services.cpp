// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "testing/scripted_ui_services.h"

#include "kit/event_boundary.h"
#include "kit/form.h"
#include "kit/help_pages.h"
#include "kit/mouse_pointer.h"
#include "kit/msg_box_buttons.h"
#include <CT380DUDeveviduze/host/com_error.h>

#include <QAccessible>
#include <QAction>
#include <QCoreApplication>
#include <QMenu>

namespace ct380 {

int ScriptedUiServices::MsgBox(const QString& prompt, std::int32_t style, const QString& title)
{
    messages_.push_back({prompt, style, title});
    if (answers_.empty())
        return MsgBoxButtons(style).front();
    const int answer = answers_.front();
    answers_.pop_front();
    return answer;
}

void ScriptedUiServices::RunModal(Form& form)
{
    if (form.Visible())
        RaiseError(error_number::FormAlreadyDisplayed);
    const auto alive = form.AliveToken();
    // Recorded first, so that forms a script opens in turn come after this one.
    const std::size_t run = runs_.size();
    runs_.push_back({form.Name(), form.Caption()});
    form.Show();
    if (!scripts_.empty()) {
        const Script script = std::move(scripts_.front());
        scripts_.pop_front();
        if (!alive.expired())
            RunGuarded(QStringLiteral("RunModal"), [&] { script(form); });
    }
    QCoreApplication::processEvents();
    // A handler may have ended the command that owned the form.
    if (alive.expired() || !form.Visible())
        return;
    runs_[run].leftVisible = true;
    form.Hide();
}

void ScriptedUiServices::SetMousePointer(std::int16_t pointer)
{
    CursorForPointer(pointer); // refuses an unknown pointer, as the real services do
    pointers_.push_back(pointer);
    pointer_ = pointer;
}

// Popup menus
QAction* ScriptedUiServices::PopupMenu(QMenu& menu, const QPoint& at)
{
    const QList<QAction*> actions = menu.actions();
    std::optional<QString> answer;
    if (!popupAnswers_.empty()) {
        answer = std::move(popupAnswers_.front());
        popupAnswers_.pop_front();
    }
    QAction* chosen = nullptr;
    for (QAction* action : actions) {
        if (answer && !action->isSeparator() && action->isEnabled() &&
            (action->text() == *answer || action->objectName() == *answer)) {
            chosen = action;
            break;
        }
    }
    if (!recordingPopups_)
        return chosen;
    ShownPopup shown{menu.objectName(), menu.title(), at, {}, chosen ? chosen->text() : QString()};
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&menu);
    for (int i = 0; i < actions.size(); ++i) {
        const QAction& action = *actions[i];
        const QAccessibleInterface* item = accessible ? accessible->child(i) : nullptr;
        shown.rows.push_back({action.text(), action.objectName(),
                              item ? item->text(QAccessible::Name) : QString(), action.isEnabled(),
                              action.isSeparator(), !action.icon().isNull(),
                              action.icon().cacheKey()});
    }
    popups_.push_back(std::move(shown));
    return chosen;
}

// Clipboard
bool ScriptedUiServices::IsClipboardFormatAvailable(std::int32_t format) const
{
    queries_.push_back(format);
    if (clipboardError_)
        throw *clipboardError_;
    return clipboard_.count(format) > 0;
}

// Context help
void ScriptedUiServices::ShowContextHelp(const QString& helpFile, std::int32_t contextId)
{
    const QString page = HelpPageOrMessage(*this, helpFile, contextId).value_or(QString());
    helpRequests_.push_back({helpFile, contextId, false, {}, page});
}

void ScriptedUiServices::ShowHelpContents(const QString& helpFile, Form* owner)
{
    const QString page = HelpPageOrMessage(*this, helpFile, std::nullopt).value_or(QString());
    helpRequests_.push_back({helpFile, 0, true, owner ? owner->Name() : QString(), page});
}

} // namespace ct380
