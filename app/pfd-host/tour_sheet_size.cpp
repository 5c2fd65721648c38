// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "pfd-host/tour_sheet_size.h"

#include "kit/check_box.h"
#include "kit/combo_box.h"
#include "kit/command_button.h"
#include "kit/form.h"
#include "kit/tab_strip.h"
#include "pfd-host/diagram_canvas.h"
#include "pfd-host/library_commands.h"
#include "pfd-host/main_window.h"
#include "pfd-host/tour_recorder.h"
#include "pfd-host/tour_ui_services.h"

#include <QAction>
#include <QApplication>

namespace ct380::pfd {
namespace {

// A1 wide: far larger than the sample's sheet, so the watermark visibly moves.
constexpr std::int16_t NewSheetSize = 35;
// Tabs are counted from 1, as in TourUiServices::PictureForm, so this is the second tab.
constexpr std::int32_t SheetSizeTab = 2;

// The cast to a reference throws std::bad_cast when the control is of another type, so a form that
// no longer fits its script does not go unnoticed.
template <class T> T& Control(Form& form, const char* name)
{
    return dynamic_cast<T&>(form.Controls().Item(QString::fromLatin1(name)));
}

} // namespace

// Each step queues its script before it starts what opens the form, because RunModal takes the
// script from the queue at that moment. The first step turns the watermark on for the second to
// picture on the new sheet.
void TourSheetSize(TourRecorder& recorder, TourUiServices& ui, MainWindow& window)
{
    window.Canvas().Select({});
    recorder.BeginStep(QStringLiteral("the watermark, shown again"),
                       QStringLiteral("Tools > Watermark"));
    // Runs later, inside the form's modal run and after its pictures are taken, so it captures
    // nothing and finds the controls by name.
    ui.QueueFormScript([](Form& form) {
        Control<CheckBox>(form, "chkVisible").SetValue(check_value::Checked);
        Control<CommandButton>(form, "cmdSet").Press();
        Control<CommandButton>(form, "cmdExit").Press();
    });
    if (QAction* action = window.findChild<QAction*>(QStringLiteral("WatermarkAction")))
        action->trigger();
    QApplication::processEvents();
    recorder.Picture(window.Canvas().Snapshot(),
                     QStringLiteral("canvas with the watermark, before the size change"));
    recorder.EndStep();

    recorder.BeginStep(QStringLiteral("the document, sheet size A1 Wide"),
                       QStringLiteral("Diagram > Document Properties"));
    ui.QueueFormScript([](Form& form) {
        auto& tabs = Control<TabStrip>(form, "tabMain");
        // Picturing the form has left its last tab selected, so the script brings its own tab
        // forward before it sets the list.
        tabs.SetSelectedItem(tabs.Tabs().Item(SheetSizeTab));
        Control<ComboBox>(form, "cboSheetSize").SetListIndex(NewSheetSize);
        Control<CommandButton>(form, "cmdOK").Press();
    });
    window.StartLibraryCommand(DocPropertiesCommand);
    // Gives posted updates a turn, so that the snapshot shows the canvas after them.
    QApplication::processEvents();
    recorder.Picture(window.Canvas().Snapshot(),
                     QStringLiteral("canvas with the watermark, after the size change"));
    recorder.EndStep();
}

} // namespace ct380::pfd
