// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include "kit/ui_services.h"

namespace ct380 {

// The UI services on the desktop: QMessageBox, QDialog::exec, the override cursor and the
// locale the process runs in.
class QtUiServices final : public UiServices {
public:
    int MsgBox(const QString& prompt, std::int32_t style, const QString& title) override;
    // A form already shown is error 400.
    void RunModal(Form& form) override;
    void SetMousePointer(std::int16_t pointer) override;
    std::int16_t MousePointer() const override { return pointer_; }
    // From LC_ALL or LANG as the process has them, else Qt's system locale.
    std::int32_t DefaultLocaleId() const override;
    QLocale UserLocale() const override;

    // Popup menus
    QAction* PopupMenu(QMenu& menu, const QPoint& at) override;

    // Clipboard
    // The four classic formats as the system clipboard offers them: text, any image for the
    // two bitmap formats, a vector picture (SVG, EMF, WMF) for the metafile.
    bool IsClipboardFormatAvailable(std::int32_t format) const override;

    // Context help
    // Our HTML pages in a HelpWindow, one per owner window.
    void ShowContextHelp(const QString& helpFile, std::int32_t contextId) override;
    void ShowHelpContents(const QString& helpFile, Form* owner) override;
    void SetApplicationHelpFile(const QString& helpFile) override { helpFile_ = helpFile; }
    QString ApplicationHelpFile() const override { return helpFile_; }

private:
    std::int16_t pointer_ = 0;
    // Whether this has an override cursor pushed onto the application's stack.
    bool overriding_ = false;
    // Context help
    QString helpFile_;
};

} // namespace ct380
