// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "kit/ui_services.h"
#include <CT380DUDeveviduze/host/com_error.h>

#include <QLocale>
#include <QPoint>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <set>
#include <vector>

namespace ct380 {

// UI services that answer from queues and record what was asked, for tests and headless
// runs. Nothing waits for a person.
class ScriptedUiServices final : public UiServices {
public:
    struct ShownMessage {
        QString prompt;
        std::int32_t style;
        QString title;
    };
    struct ModalRun {
        QString formName;
        QString caption;
        // The script ended with the form still shown, so it was hidden for it.
        bool leftVisible = false;
    };
    // What the user does while a form is modal: clicks, typing, through the kit.
    using Script = std::function<void(Form&)>;

    // Answers for the next message boxes, in order; with none queued a box is answered with
    // its first button.
    void QueueAnswer(int answer) { answers_.push_back(answer); }
    // Scripts for the next modal runs, in order; with none queued the form is only shown and
    // hidden again.
    void QueueScript(Script script) { scripts_.push_back(std::move(script)); }
    void SetDefaultLocaleId(std::int32_t localeId) noexcept { localeId_ = localeId; }
    void SetUserLocale(const QLocale& locale) { userLocale_ = locale; }

    const std::vector<ShownMessage>& Messages() const noexcept { return messages_; }
    const std::vector<ModalRun>& ModalRuns() const noexcept { return runs_; }
    // Every pointer set, in order.
    const std::vector<std::int16_t>& MousePointerHistory() const noexcept { return pointers_; }
    std::size_t PendingAnswers() const noexcept { return answers_.size(); }
    std::size_t PendingScripts() const noexcept { return scripts_.size(); }

    int MsgBox(const QString& prompt, std::int32_t style, const QString& title) override;
    // Shows the form without a modal loop, runs the next script, lets Qt deliver what the
    // script caused, and hides the form if it is still shown. A form already shown is
    // error 400.
    void RunModal(Form& form) override;
    void SetMousePointer(std::int16_t pointer) override;
    std::int16_t MousePointer() const override { return pointer_; }
    std::int32_t DefaultLocaleId() const override { return localeId_; }
    QLocale UserLocale() const override { return userLocale_; }

    // Popup menus
    // One row of a popup as it was shown.
    struct PopupRow {
        QString text;           // "&" markers included
        QString key;            // the action's object name
        QString accessibleName; // as assistive technology reads the item
        bool enabled = true;
        bool separator = false;
        bool hasIcon = false;
        qint64 iconKey = 0; // QIcon::cacheKey, so a test can tell which picture it is
    };
    struct ShownPopup {
        QString name; // the menu's object name
        QString title;
        QPoint at;
        std::vector<PopupRow> rows;
        QString chosen; // the text of the item chosen; empty when the popup was dismissed
    };
    // What the next popups are answered with, in order: the enabled item with that text or
    // key is chosen. A missing or disabled item, a queued dismissal or an empty queue
    // dismisses the popup.
    void QueuePopupChoice(const QString& textOrKey) { popupAnswers_.emplace_back(textOrKey); }
    void QueuePopupDismissal() { popupAnswers_.emplace_back(std::nullopt); }
    const std::vector<ShownPopup>& Popups() const noexcept { return popups_; }
    // Popups are recorded unless this turns it off (a benchmark, so that neither of its sides
    // pays for the record); the queue answers them either way.
    void SetRecordingPopups(bool recording) noexcept { recordingPopups_ = recording; }
    std::size_t PendingPopupAnswers() const noexcept { return popupAnswers_.size(); }
    // Records the menu's rows and answers from the queue without showing it.
    QAction* PopupMenu(QMenu& menu, const QPoint& at) override;

    // Clipboard
    // The clipboard_format values the clipboard holds; none at first.
    void SetClipboardFormats(std::set<std::int32_t> formats) { clipboard_ = std::move(formats); }
    // Every question about the clipboard raises this error until it is cleared.
    void SetClipboardError(std::optional<ComError> error) { clipboardError_ = std::move(error); }
    // The formats asked for, in order.
    const std::vector<std::int32_t>& ClipboardQueries() const noexcept { return queries_; }
    bool IsClipboardFormatAvailable(std::int32_t format) const override;

    // Context help
    struct HelpRequest {
        QString helpFile;
        std::int32_t contextId = 0; // 0 for the contents
        bool contents = false;
        QString ownerForm; // the form named as owner of the contents, empty for none
        QString page;      // the page the real services would show; empty when not found
    };
    // Every request, in order; one that cannot be found also shows its message (Messages()).
    const std::vector<HelpRequest>& HelpRequests() const noexcept { return helpRequests_; }
    // Finds the page and records the request; never opens a window.
    void ShowContextHelp(const QString& helpFile, std::int32_t contextId) override;
    void ShowHelpContents(const QString& helpFile, Form* owner) override;
    void SetApplicationHelpFile(const QString& helpFile) override { helpFile_ = helpFile; }
    QString ApplicationHelpFile() const override { return helpFile_; }

private:
    static constexpr std::int32_t EnglishUnitedStates = 0x0409;

    std::deque<int> answers_;
    std::deque<Script> scripts_;
    std::vector<ShownMessage> messages_;
    std::vector<ModalRun> runs_;
    std::vector<std::int16_t> pointers_;
    std::int32_t localeId_ = EnglishUnitedStates;
    QLocale userLocale_{QLocale::English, QLocale::UnitedStates};
    std::int16_t pointer_ = 0;
    // Popup menus
    std::deque<std::optional<QString>> popupAnswers_;
    std::vector<ShownPopup> popups_;
    bool recordingPopups_ = true;
    // Clipboard
    std::set<std::int32_t> clipboard_;
    std::optional<ComError> clipboardError_;
    mutable std::vector<std::int32_t> queries_;
    // Context help
    std::vector<HelpRequest> helpRequests_;
    QString helpFile_;
};

} // namespace ct380
