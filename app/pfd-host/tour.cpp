// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "pfd-host/tour.h"

#include "pfd-host/app_identity.h"
#include "pfd-host/app_translations.h"
#include "pfd-host/diagram_canvas.h"
#include "pfd-host/host_dialogs.h"
#include "pfd-host/library_commands.h"
#include "pfd-host/main_window.h"
#include "pfd-host/scene_facts.h"
#include "pfd-host/tour_recorder.h"
#include "pfd-host/tour_selections.h"
#include "pfd-host/tour_sheet_size.h"
#include "pfd-host/tour_ui_services.h"
#include "pfd-host/tour_watermark.h"
#include "resources/translations.h"
#include "sim/engine/sim_drawing.h"
#include "sim/fault_injection.h"
#include "sim/host/sim_proxy.h"
#include "sim/sim_host.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QTextStream>

namespace ct380::pfd {
namespace {

// Walks the host window unattended and records what it shows. RunTour puts a TourUiServices in
// place, so that message boxes, forms and popups are pictured and answered instead of waiting for
// a person, then opens a diagram and hands its representative selections to TourRun. TourRun
// starts the library commands one at a time, each as a step of the shared TourRecorder, and notes
// log lines, reports and drawing changes. The watermark and sheet size passages follow, and the
// index is written last, when the steps are complete.
constexpr QSize TourWindowSize(1400, 900);

// The commands whose work depends on what is selected; the others run once.
constexpr std::array<const char*, 3> SelectionCommands{ContextMenuCommand, PropertiesCommand,
                                                       HealGapsCommand};

// Names each object by its own tag, else by the tag of the item it labels, else by its kind.
// Objects tagged P-1 and V-2 under "several objects" give "several objects (P-1, V-2)"; an empty
// selection keeps its bare name.
QString Describe(sim::SimHost& host, const TourSelection& selection)
{
    const sim::FaultInjectionPause pause;
    const SceneFacts facts(host.Database());
    QStringList names;
    for (const auto& object : selection.objects) {
        QString tag = facts.TagOf(*object);
        // A label is known by the item it reports.
        const auto proxy = host.Database().ProxyOf(*object);
        // The item is held weakly: lock() gives null when it is gone, and the kind name is used.
        // The locked pointer keeps the item alive while its tag is read.
        const auto reported = proxy ? proxy->Details().labelled.lock() : nullptr;
        if (tag.isEmpty() && reported)
            tag = QStringLiteral("label of ") + reported->Details().itemTag;
        names << (tag.isEmpty() ? QString::fromLatin1(object->KindName()) : tag);
    }
    return names.isEmpty() ? selection.name
                           : QStringLiteral("%1 (%2)").arg(selection.name, names.join(", "));
}

// Holds references only, so the recorder, host and window must outlive it.
class TourRun {
public:
    TourRun(TourRecorder& recorder, sim::SimHost& host, MainWindow& window)
        : recorder_(recorder), host_(host), window_(window)
    {}

    // With three selections, a command outside SelectionCommands starts once, on the first, while
    // PropertiesCommand starts three times. Nothing here restores the drawing between steps, so
    // later steps work on what earlier ones left.
    void Run(const std::vector<TourSelection>& selections)
    {
        for (std::size_t i = 0; i < selections.size(); ++i) {
            const bool first = i == 0;
            const QString description = Describe(host_, selections[i]);
            for (const char* command : AllCommands) {
                // The search compares pointers, not text, so a command matches only through the
                // same constant that SelectionCommands holds.
                const bool dependsOnSelection =
                    std::find(SelectionCommands.begin(), SelectionCommands.end(), command) !=
                    SelectionCommands.end();
                if (first || dependsOnSelection)
                    Start(selections[i], description, command);
            }
        }
    }

private:
    void Start(const TourSelection& selection, const QString& description, const char* command)
    {
        DiagramCanvas& canvas = window_.Canvas();
        canvas.Select(selection.objects);
        // Popups open where the pointer is: over what was "clicked".
        const QPoint at = selection.objects.empty() ? canvas.rect().center()
                                                    : canvas.ScreenPointOf(*selection.objects[0]);
        // The cursor position is global, so the canvas point is mapped first. Events are processed
        // to let the canvas take in the selection and the move before the command starts.
        QCursor::setPos(canvas.mapToGlobal(at));
        QApplication::processEvents();

        recorder_.BeginStep(description, CommandProgId(command));
        const auto& drawing = host_.Engine().ActiveSimDrawing();
        const std::uint64_t revision = drawing.Revision();
        // Reports are not cleared between steps, so the count marks where this step's begin: with
        // 4 before and 6 after, entries 4 and 5 are noted.
        const std::size_t reports = host_.Reporter().Reports().size();
        // The log keeps its latest lines only: what is in it afterwards is this step's.
        host_.Commands().ClearLog();
        if (!window_.StartLibraryCommand(command))
            recorder_.Note(QStringLiteral("not started: no class is registered"));
        // Gives work the command has posted a turn while the step is still open, so that its
        // pictures and log lines land in this step.
        QApplication::processEvents();
        for (const QString& line : host_.Commands().Log())
            recorder_.Note(line);
        const auto& all = host_.Reporter().Reports();
        for (std::size_t report = reports; report < all.size(); ++report)
            recorder_.Note(QStringLiteral("reported: ") + all[report].ToLine());
        // Asks the engine again, so the check does not depend on the earlier reference still being
        // valid after the command.
        if (host_.Engine().ActiveSimDrawing().Revision() != revision) {
            recorder_.Note(QStringLiteral("the drawing changed"));
            recorder_.Picture(canvas.Snapshot(), QStringLiteral("canvas afterwards"));
        }
        recorder_.EndStep();
    }

    TourRecorder& recorder_;
    sim::SimHost& host_;
    MainWindow& window_;
};

// Shows the dialog without a loop of its own, so nothing waits for input, and answers the caller
// as if it had been cancelled.
int PictureHostDialog(TourRecorder& recorder, QDialog& dialog)
{
    dialog.show();
    QApplication::processEvents();
    recorder.Picture(dialog, QStringLiteral("host dialog \"%1\"").arg(dialog.windowTitle()));
    dialog.hide();
    return QDialog::Rejected;
}

} // namespace

void UseTourLocale(const QLocale& locale)
{
    QLocale::setDefault(locale);
    InstallTranslations(locale);
    InstallLibraryTranslation(locale);
}

// Gives 0 only when the diagram opened and the index was written. A file that does not open still
// gets an index, with one step holding the window's last report.
int RunTour(const QString& folder, const QString& file, const TourOptions& options)
{
    TourRecorder recorder(folder, options.inspect);
    auto ui = std::make_shared<TourUiServices>(recorder);
    SetUiServices(ui);
    int result = 1;
    {
        // The block ends the window and then the host before the services are withdrawn, so
        // anything they show on the way out still goes to the tour's services. Those refer to the
        // recorder, which is declared first and goes last.
        sim::SimHost host;
        MainWindow window(host);
        // Nobody is there to answer; what the tour changed is not worth keeping.
        window.SetUnsavedChangesPrompt([](const QString&) { return QMessageBox::Discard; });
        InstallHostDialogs(
            host, [&recorder](QDialog& dialog) { return PictureHostDialog(recorder, dialog); });
        window.resize(TourWindowSize);
        window.show();
        QApplication::processEvents();
        bool opened = true;
        if (file.isEmpty())
            window.NewExample();
        else
            opened = window.OpenFile(file);
        QApplication::processEvents();
        const QString diagram = file.isEmpty() ? QStringLiteral("(the built-in example)")
                                               : QFileInfo(file).absoluteFilePath();
        if (opened) {
            recorder.Picture(window.Canvas().Snapshot(), QStringLiteral("The diagram"),
                             QStringLiteral("canvas.png"));
            recorder.Picture(window.grab().toImage(), QStringLiteral("The window"),
                             QStringLiteral("window.png"));
            // The commands run before the sheet size passage, because that one resizes the sheet
            // and would change the canvas pictures taken after it.
            TourRun(recorder, host, window).Run(RepresentativeSelections(host));
            TourWatermark(recorder, *ui, window);
            TourSheetSize(recorder, *ui, window);
        } else {
            recorder.BeginStep(QStringLiteral("-"), QStringLiteral("open the diagram"));
            recorder.Note(window.LastReport());
            recorder.EndStep();
        }
        const QString title = QStringLiteral("%1 tour").arg(QString::fromLatin1(DisplayName));
        // WriteIndex stands first so that it also runs when the diagram did not open; with the
        // operands swapped, && would skip it.
        if (recorder.WriteIndex(title, diagram) && opened)
            result = 0;
        window.hide();
    }
    SetUiServices(nullptr);
    QTextStream(stdout) << "The tour's pictures are in "
                        << QDir::toNativeSeparators(QDir(folder).absolutePath())
                        << " (index.md lists them)." << Qt::endl;
    return result;
}

} // namespace ct380::pfd
