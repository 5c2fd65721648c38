#pragma once

#include "kit/ui_services.h"

#include <QLocale>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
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
};

} // namespace ct380
