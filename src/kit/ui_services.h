// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <QLocale>
#include <QString>

#include <cstdint>
#include <memory>

class QAction;
class QMenu;
class QPoint;

namespace ct380 {

class Form;

// What the library asks of the desktop: message boxes, modal forms, the screen's mouse
// pointer, the locale. One object per process, replaced by tests with scripted answers. A
// host does not replace it: it takes modal runs of the library's own forms; hosts show a
// message box the same way through MsgBox (message_box.h).
class UiServices {
public:
    virtual ~UiServices() = default;

    // style: msg_box flags; the result is a msg_box_result value. An empty title is the
    // library's name.
    virtual int MsgBox(const QString& prompt, std::int32_t style, const QString& title) = 0;
    // Shows the form modally (loading it first) and returns when it has been hidden.
    virtual void RunModal(Form& form) = 0;
    // The application-wide pointer (mouse_pointer values); Default gives back the widgets'.
    virtual void SetMousePointer(std::int16_t pointer) = 0;
    virtual std::int16_t MousePointer() const = 0;
    // The numeric identifier of the system's default locale (1041 for Japanese).
    virtual std::int32_t DefaultLocaleId() const = 0;
    // Number and date formats of the user.
    virtual QLocale UserLocale() const = 0;

    // Popup menus
    // Shows the menu modally at a screen position in pixels; returns the action chosen, null
    // when the menu was dismissed.
    virtual QAction* PopupMenu(QMenu& menu, const QPoint& at) = 0;

    // Clipboard
    // Whether the clipboard holds data in a clipboard_format (clipboard_format.h); false for a
    // format the library does not know.
    virtual bool IsClipboardFormatAvailable(std::int32_t format) const = 0;

    // Context help
    // A help file is named as "<folder>/Name.hlp" or a bare "Name.chm" (help_pages.h maps it
    // to our pages). A help file or topic that cannot be found is a message, not an error.
    // The page of a context id, in a help window over the active window.
    virtual void ShowContextHelp(const QString& helpFile, std::int32_t contextId) = 0;
    // The contents page, in a help window owned by the form (null: the active window).
    virtual void ShowHelpContents(const QString& helpFile, Form* owner) = 0;
    // The help file that F1 opens on every form's controls; empty for none.
    virtual void SetApplicationHelpFile(const QString& helpFile) = 0;
    virtual QString ApplicationHelpFile() const = 0;
};

UiServices& Ui();
// Replaces the process's UI services; null restores the real ones.
void SetUiServices(std::shared_ptr<UiServices> services);

} // namespace ct380
