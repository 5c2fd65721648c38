// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "pfd-host/tour_ui_services.h"

#include "kit/access_key.h"
#include "kit/form.h"
#include "kit/qt_ui_services.h"
#include "kit/tab_strip.h"
#include "pfd-host/tour_recorder.h"

#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace ct380::pfd {
namespace {

// Stands in for the user during the tour: what would wait for a person is pictured in the
// TourRecorder and then dismissed. Message boxes run through QtUiServices and are answered by a
// timer that fires in their own loop. Forms run through scripted_, with a script that pictures
// them, plays the next queued form script and closes them. Form scripts are used first in, first
// out, so each must be queued before its form opens. Popups are pictured before they are passed on
// to scripted_.
QMessageBox* ShownMessageBox()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible())
            return box;
    }
    return nullptr;
}

TabStrip* TabStripOf(Form& form)
{
    for (Control& control : form.Controls()) {
        if (auto* strip = dynamic_cast<TabStrip*>(&control))
            return strip;
    }
    return nullptr;
}

} // namespace

TourUiServices::TourUiServices(TourRecorder& recorder) : recorder_(recorder) {}

// The timer is set before the box exists, because the call at the end blocks until the box is
// answered.
int TourUiServices::MsgBox(const QString& prompt, std::int32_t style, const QString& title)
{
    // The box is the desktop's own; it is pictured and answered once its loop runs.
    QTimer::singleShot(0, [this] {
        QMessageBox* box = ShownMessageBox();
        if (!box)
            return;
        recorder_.Picture(*box, QStringLiteral("message box"));
        // Takes the default button, else the first one; a box without buttons is closed. The click
        // comes after the picture and the note, since it ends the box's loop and lets MsgBox
        // return.
        QAbstractButton* answer = box->defaultButton();
        if (!answer && !box->buttons().isEmpty())
            answer = box->buttons().front();
        recorder_.Note(QStringLiteral("message \"%1\" answered %2")
                           .arg(box->text(), answer ? answer->text() : QStringLiteral("-")));
        if (answer)
            answer->click();
        else
            box->close();
    });
    return QtUiServices().MsgBox(prompt, style, title);
}

void TourUiServices::QueueFormScript(ScriptedUiServices::Script script)
{
    formScripts_.push_back(std::move(script));
}

// Uses up one queued script per form. With an empty queue the form is just pictured and closed.
void TourUiServices::RunModal(Form& form)
{
    ScriptedUiServices::Script then;
    if (!formScripts_.empty()) {
        then = std::move(formScripts_.front());
        formScripts_.pop_front();
    }
    scripted_.QueueScript([this, then = std::move(then)](Form& shown) {
        // Comes before the queued script, which may change the form or close it.
        PictureForm(shown);
        if (then)
            then(shown);
        // The script may have closed the form already; one that is still up is closed here so that
        // its modal run can end.
        if (shown.Visible())
            shown.Widget().close();
    });
    scripted_.RunModal(form);
}

// A tabbed dialog is pictured once per tab, named by the tab.
void TourUiServices::PictureForm(Form& form)
{
    const QString title = QStringLiteral("%1 \"%2\"").arg(form.Name(), form.Caption());
    TabStrip* strip = TabStripOf(form);
    // A strip without tabs counts as none, so such a form is still pictured once.
    if (!strip || strip->Tabs().Count() == 0) {
        recorder_.Picture(form.Widget(), title);
        return;
    }
    // Tabs run from 1 up to and including Count(), and the last one stays selected afterwards.
    for (std::int32_t i = 1; i <= strip->Tabs().Count(); ++i) {
        Tab& tab = strip->Tabs().Item(i);
        strip->SetSelectedItem(tab);
        // Lets the newly selected tab lay itself out before it is grabbed.
        QApplication::processEvents();
        recorder_.Picture(
            form.Widget(),
            QStringLiteral("tab \"%1\" of %2").arg(StripAccessKeys(tab.Caption()), title));
    }
}

void TourUiServices::SetMousePointer(std::int16_t pointer)
{
    scripted_.SetMousePointer(pointer);
}

std::int16_t TourUiServices::MousePointer() const
{
    return scripted_.MousePointer();
}

std::int32_t TourUiServices::DefaultLocaleId() const
{
    return scripted_.DefaultLocaleId();
}

// The locale the tour was given, so every number of a dialog reads alike.
QLocale TourUiServices::UserLocale() const
{
    // A QLocale built without arguments is the default one, so this follows UseTourLocale only
    // once that has run.
    return QLocale();
}

QAction* TourUiServices::PopupMenu(QMenu& menu, const QPoint& at)
{
    // The menu has not been shown yet, so its style and size are settled here for the grab to give
    // a full picture.
    menu.ensurePolished();
    menu.adjustSize();
    recorder_.Picture(menu, QStringLiteral("popup %1").arg(menu.objectName()));
    recorder_.Note(QStringLiteral("popup with %1 items at (%2, %3), dismissed")
                       .arg(menu.actions().size())
                       .arg(at.x())
                       .arg(at.y()));
    return scripted_.PopupMenu(menu, at);
}

bool TourUiServices::IsClipboardFormatAvailable(std::int32_t format) const
{
    return scripted_.IsClipboardFormatAvailable(format);
}

void TourUiServices::ShowContextHelp(const QString& helpFile, std::int32_t contextId)
{
    scripted_.ShowContextHelp(helpFile, contextId);
}

void TourUiServices::ShowHelpContents(const QString& helpFile, Form* owner)
{
    scripted_.ShowHelpContents(helpFile, owner);
}

void TourUiServices::SetApplicationHelpFile(const QString& helpFile)
{
    scripted_.SetApplicationHelpFile(helpFile);
}

QString TourUiServices::ApplicationHelpFile() const
{
    return scripted_.ApplicationHelpFile();
}

} // namespace ct380::pfd
