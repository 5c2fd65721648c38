// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "testing/scripted_ui_services.h"

#include <deque>
#include <memory>

namespace ct380::pfd {

class TourRecorder;

// The UI services of the tour: nothing waits for a person, and every form, message box and
// popup the library shows is pictured first. Forms are pictured by their modal-run script and
// closed as with the close box; popups are pictured and dismissed; message boxes are shown
// for real, pictured and answered with their default button. Everything else is the scripted
// services' own.
class TourUiServices final : public UiServices {
public:
    explicit TourUiServices(TourRecorder& recorder);

    const ScriptedUiServices& Scripted() const noexcept { return scripted_; }
    // What the user does in the next form shown, once it has been pictured and before it is
    // closed.
    void QueueFormScript(ScriptedUiServices::Script script);

    int MsgBox(const QString& prompt, std::int32_t style, const QString& title) override;
    void RunModal(Form& form) override;
    void SetMousePointer(std::int16_t pointer) override;
    std::int16_t MousePointer() const override;
    std::int32_t DefaultLocaleId() const override;
    QLocale UserLocale() const override;
    QAction* PopupMenu(QMenu& menu, const QPoint& at) override;
    bool IsClipboardFormatAvailable(std::int32_t format) const override;
    void ShowContextHelp(const QString& helpFile, std::int32_t contextId) override;
    void ShowHelpContents(const QString& helpFile, Form* owner) override;
    void SetApplicationHelpFile(const QString& helpFile) override;
    QString ApplicationHelpFile() const override;

private:
    void PictureForm(Form& form);

    TourRecorder& recorder_;
    ScriptedUiServices scripted_;
    std::deque<ScriptedUiServices::Script> formScripts_;
};

} // namespace ct380::pfd
