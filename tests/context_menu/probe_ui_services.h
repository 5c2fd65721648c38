// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "testing/scripted_ui_services.h"
#include <CT380DUDeveviduze/host/com_error.h>

#include <QMenu>

#include <functional>
#include <optional>

namespace ct380::testing {

// Scripted UI services that also let a test look at the host while a popup or a message box
// is up, or make the popup fail as a broken desktop would.
class ProbeUiServices final : public UiServices {
public:
    ScriptedUiServices& Scripted() noexcept { return scripted_; }

    // Called as each popup or message box is shown, before it is answered.
    std::function<void(QMenu&)> onPopup;
    std::function<void(const QString& prompt)> onMessage;
    // Every popup raises this error instead of showing.
    std::optional<ComError> popupError;

    int MsgBox(const QString& prompt, std::int32_t style, const QString& title) override
    {
        if (onMessage)
            onMessage(prompt);
        return scripted_.MsgBox(prompt, style, title);
    }
    void RunModal(Form& form) override { scripted_.RunModal(form); }
    void SetMousePointer(std::int16_t pointer) override { scripted_.SetMousePointer(pointer); }
    std::int16_t MousePointer() const override { return scripted_.MousePointer(); }
    std::int32_t DefaultLocaleId() const override { return scripted_.DefaultLocaleId(); }
    QLocale UserLocale() const override { return scripted_.UserLocale(); }
    QAction* PopupMenu(QMenu& menu, const QPoint& at) override
    {
        if (popupError)
            throw *popupError;
        if (onPopup)
            onPopup(menu);
        return scripted_.PopupMenu(menu, at);
    }
    bool IsClipboardFormatAvailable(std::int32_t format) const override
    {
        return scripted_.IsClipboardFormatAvailable(format);
    }
    void ShowContextHelp(const QString& helpFile, std::int32_t contextId) override
    {
        scripted_.ShowContextHelp(helpFile, contextId);
    }
    void ShowHelpContents(const QString& helpFile, Form* owner) override
    {
        scripted_.ShowHelpContents(helpFile, owner);
    }
    void SetApplicationHelpFile(const QString& helpFile) override
    {
        scripted_.SetApplicationHelpFile(helpFile);
    }
    QString ApplicationHelpFile() const override { return scripted_.ApplicationHelpFile(); }

private:
    ScriptedUiServices scripted_;
};

} // namespace ct380::testing
