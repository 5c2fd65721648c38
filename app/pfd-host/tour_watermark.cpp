// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "pfd-host/tour_watermark.h"

#include "kit/check_box.h"
#include "kit/command_button.h"
#include "kit/form.h"
#include "pfd-host/diagram_canvas.h"
#include "pfd-host/main_window.h"
#include "pfd-host/tour_recorder.h"
#include "pfd-host/tour_ui_services.h"

#include <QAction>
#include <QApplication>

namespace ct380::pfd {
namespace {

// Runs the watermark command twice through its menu action, with scripted presses standing in for
// the user. Each pass queues its script, triggers the action, then pictures the canvas. The passes
// must keep their order, because the second hides the watermark that the first one added.
void Press(Form& form, const char* button)
{
    // The cast is to a reference, so a control of another type throws std::bad_cast instead of
    // being skipped.
    dynamic_cast<CommandButton&>(form.Controls().Item(QString::fromLatin1(button))).Press();
}

void Step(TourRecorder& recorder, TourUiServices& ui, MainWindow& window, const QString& what,
          ScriptedUiServices::Script script, const QString& canvasPicture)
{
    window.Canvas().Select({});
    recorder.BeginStep(what, QStringLiteral("Tools > Watermark"));
    // Queued before the trigger, because the script applies to the next form shown.
    ui.QueueFormScript(std::move(script));
    if (QAction* action = window.findChild<QAction*>(QStringLiteral("WatermarkAction")))
        action->trigger();
    // Lets pending events, repaints among them, run before the canvas is pictured.
    QApplication::processEvents();
    recorder.Picture(window.Canvas().Snapshot(), canvasPicture);
    recorder.EndStep();
}

} // namespace

void TourWatermark(TourRecorder& recorder, TourUiServices& ui, MainWindow& window)
{
    Step(
        recorder, ui, window, QStringLiteral("the sample picture, added"),
        [](Form& form) {
            Press(form, "cmdAdd");
            Press(form, "cmdExit");
        },
        QStringLiteral("canvas with the watermark"));
    Step(
        recorder, ui, window, QStringLiteral("the watermark, hidden"),
        [](Form& form) {
            // Unticked before cmdSet is pressed, so that the press finds the new value.
            dynamic_cast<CheckBox&>(form.Controls().Item(QStringLiteral("chkVisible")))
                .SetValue(check_value::Unchecked);
            Press(form, "cmdSet");
            Press(form, "cmdExit");
        },
        QStringLiteral("canvas with the watermark hidden"));
}

} // namespace ct380::pfd
