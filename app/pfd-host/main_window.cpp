// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "pfd-host/main_window.h"

#include "pfd-host/app_identity.h"
#include "pfd-host/diagram_canvas.h"
#include "pfd-host/host_dialogs.h"
#include "pfd-host/library_commands.h"
#include "pfd-host/program_settings.h"
#include "pfd-host/report_errors.h"
#include "pfd-host/report_log_dock.h"
#include "pfd-host/sample_pictures.h"
#include "pfd-host/sheet_export.h"
#include "pfd-host/sheet_print.h"
#include "pfd-host/window_placement.h"
#include "sim/engine/engine_command_numbers.h"
#include "sim/engine/sim_drawing.h"
#include "sim/files/diagram_folder.h"
#include "sim/sim_host.h"
#include <CT380DUDeveviduze/kit/message_box.h>
#include <CT380DUDeveviduze/kit/msg_box_style.h>
#include <CT380DUDeveviduze/kit/unhandled_error_hook.h>
#include <CT380DUDeveviduze/runtime/project_name.h>
#include <CT380DUDeveviduze/watermark/watermark_test_form.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QIcon>
#include <QInputDialog>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>

// The icon lives in the core library's resources, which a static library must load itself.
static void LoadPfdHostResources()
{
    // Q_INIT_RESOURCE does not work inside a namespace, which is why this function stands outside
    // ct380::pfd.
    Q_INIT_RESOURCE(pfd_host);
}

namespace ct380::pfd {
namespace {

// Used only when no remembered geometry can be restored.
constexpr QSize InitialSize(1280, 860);
constexpr int ReportLogHeight = 120;
constexpr int ReportStatusStretch = 1;
constexpr char GeometryKey[] = "window/geometry";
constexpr char WindowStateKey[] = "window/state";

QString Procedure(const char* name)
{
    return QStringLiteral("pfd-host:") + QString::fromLatin1(name);
}

} // namespace

// Wires the canvas, menus, timers and host callbacks together, then shows the state of the diagram
// the document starts with. The two prompts begin as the window's own message boxes and can be
// replaced through their setters.
MainWindow::MainWindow(sim::SimHost& host, QWidget* parent)
    : QMainWindow(parent), host_(host),
      runningHost_(QString::fromLatin1(HostClassName), Ref<HostApplication>(host.HostPtr())),
      unsavedChangesPrompt_([this](const QString& title) { return AskToSave(title); }),
      recoveryPrompt_([this](const RecoveredDiagram& diagram) { return AskToRecover(diagram); }),
      document_(host), autosaveTimer_(new QTimer(this)), autosaveSoon_(new QTimer(this)),
      canvas_(new DiagramCanvas(host)), reportLog_(new ReportLogDock(this)),
      lastReport_(new QLabel), selectionStatus_(new QLabel)
{
    // Must come before the icon is set below, whose path leads into these resources.
    LoadPfdHostResources();
    setObjectName(QStringLiteral("MainWindow"));
    setWindowIcon(QIcon(QString::fromLatin1(IconResource)));
    setCentralWidget(canvas_);
    addDockWidget(Qt::BottomDockWidgetArea, reportLog_);
    resizeDocks({reportLog_}, {ReportLogHeight}, Qt::Vertical);

    lastReport_->setObjectName(QStringLiteral("LastReport"));
    lastReport_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    statusBar()->addWidget(lastReport_, ReportStatusStretch);
    statusBar()->addPermanentWidget(selectionStatus_);

    // The menus must exist before AfterDiagramReplaced runs: it reaches UpdateUndoActions, which
    // writes to the undo and redo actions made in BuildEditMenu.
    BuildFileMenu();
    BuildEditMenu();
    BuildViewMenu();
    BuildDiagramMenu();
    BuildToolsMenu();
    BuildHelpMenu();

    connect(canvas_, &DiagramCanvas::contextMenuRequested, this,
            [this] { StartLibraryCommand(ContextMenuCommand); });
    connect(canvas_, &DiagramCanvas::propertiesRequested, this,
            [this] { StartLibraryCommand(PropertiesCommand); });
    connect(canvas_, &DiagramCanvas::selectionChanged, this, &MainWindow::UpdateSelectionStatus);
    // Starting a running timer begins its delay again, so the autosave waits until the changes
    // pause.
    connect(canvas_, &DiagramCanvas::drawingChanged, this, [this] {
        UpdateTitle();
        UpdateSelectionStatus();
        autosaveSoon_->start();
    });

    // The repeating timer runs beside the delayed one, so a long run of changes that keeps
    // restarting the delay is still written at this interval.
    autosaveTimer_->setInterval(AutosaveInterval);
    connect(autosaveTimer_, &QTimer::timeout, this, &MainWindow::AutosaveIfChanged);
    autosaveTimer_->start();
    // A change is autosaved soon after it is made, a run of changes once.
    autosaveSoon_->setSingleShot(true);
    autosaveSoon_->setInterval(AutosaveDelayAfterChange);
    connect(autosaveSoon_, &QTimer::timeout, this, &MainWindow::AutosaveIfChanged);

    // Connected before the diagram is first shown, so that reports made from here on reach the
    // status bar and the log.
    ListenToReports();
    InstallHostDialogs(host_, ExecDialog);
    AfterDiagramReplaced();
    // Comes last, because restoreState finds docks by their object names and can place only those
    // already added.
    RestorePlacement();
}

// These callbacks hold a pointer to the window, and the host outlives it, so they are emptied
// here. The dialogs from InstallHostDialogs hold only the runner, a plain function, and can stay.
MainWindow::~MainWindow()
{
    host_.Reporter().SetListener({});
    host_.UIServices().SetDiagramOpener({});
    SetUnhandledErrorHook({});
}

// Gives false both when the user keeps the current diagram and when the file cannot be opened.
// Only a file that did open enters the recent list.
bool MainWindow::OpenFile(const QString& path)
{
    if (!MaybeSave())
        return false;
    const bool opened = ReportErrors(Procedure("OpenFile"), [&] { document_.Open(path); });
    if (!opened) {
        // The box quotes the line in the status bar, so it must be put together before another
        // report replaces that line.
        MsgBox(tr("The diagram could not be opened:\n%1").arg(LastReport()),
               msg_box::OkOnly | msg_box::Exclamation, QString::fromLatin1(DisplayName));
        // A file that failed to open is dropped from the list, so the menu does not go on offering
        // it.
        recent_.Remove(path);
        FillRecentMenu();
        return false;
    }
    recent_.Add(path);
    FillRecentMenu();
    AfterDiagramReplaced();
    return true;
}

// The window is brought up to date even when making the example failed, so it shows whatever the
// document now holds.
void MainWindow::NewExample()
{
    if (!MaybeSave())
        return;
    ReportErrors(Procedure("NewExample"), [&] { document_.NewExample(); });
    AfterDiagramReplaced();
}

// Takes the class part only: "HealGaps" is started as the project name, a full stop and HealGaps.
// The canvas, title and selection are refreshed whatever the outcome, since a command may have
// changed the drawing before it stopped.
bool MainWindow::StartLibraryCommand(const char* className)
{
    bool started = false;
    ReportErrors(Procedure("StartCommand"),
                 [&] { started = host_.StartCommand(CommandProgId(className)); });
    if (!started)
        ShowReport(tr("No command is registered as %1.").arg(CommandProgId(className)));
    canvas_->update();
    UpdateTitle();
    UpdateSelectionStatus();
    // Writes the recovery copy at once instead of waiting for the delay. It does nothing when the
    // document is still in the state last copied.
    AutosaveIfChanged();
    return started;
}

// The status bar label is the only store of the last report; ShowReport fills it.
QString MainWindow::LastReport() const
{
    return lastReport_->text();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // A cancelled prompt, a cancelled file dialog or a failed save keeps the window open, with the
    // placement and the recovery copy left as they were.
    if (!MaybeSave()) {
        event->ignore();
        return;
    }
    SetProgramSetting(QString::fromLatin1(GeometryKey), saveGeometry());
    SetProgramSetting(QString::fromLatin1(WindowStateKey), saveState());
    // Saved or given up: nothing is left to recover.
    autosave_.Remove();
    event->accept();
}

void MainWindow::RestorePlacement()
{
    // On a first start the setting is empty, restoreGeometry gives false and the initial size is
    // used.
    if (!restoreGeometry(ProgramSetting(QString::fromLatin1(GeometryKey)).toByteArray()))
        resize(InitialSize);
    restoreState(ProgramSetting(QString::fromLatin1(WindowStateKey)).toByteArray());
    // Remembered on another screen, or never remembered on a small one: it opens whole here.
    const QScreen* shown = QGuiApplication::screenAt(geometry().center());
    // screenAt finds nothing when the window's centre lies off the connected screens, as after a
    // monitor is unplugged; the window's own screen then serves.
    if (!shown)
        shown = screen();
    // A maximized or full-screen window already fits its screen, and setting a geometry would
    // disturb that state.
    if (shown && !isMaximized() && !isFullScreen())
        setGeometry(FittedToScreen(geometry(), shown->availableGeometry()));
}

void MainWindow::BuildFileMenu()
{
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->addAction(tr("&New"), QKeySequence::New, this, &MainWindow::NewEmpty);
    file->addAction(tr("New &Example"), this, &MainWindow::NewExample);
    file->addAction(tr("&Open..."), QKeySequence::Open, this, &MainWindow::OpenWithDialog);
    // Kept in a member because FillRecentMenu empties and refills it when the list changes.
    recentMenu_ = file->addMenu(tr("Open &Recent"));
    FillRecentMenu();
    file->addSeparator();
    file->addAction(tr("&Save"), QKeySequence::Save, this, &MainWindow::Save);
    file->addAction(tr("Save &As..."), QKeySequence::SaveAs, this, &MainWindow::SaveAs);
    file->addSeparator();
    file->addAction(tr("&Export..."), QKeySequence(tr("Ctrl+E")), this,
                    &MainWindow::ExportWithDialog)
        ->setStatusTip(tr("Writes the sheet to a PNG, SVG or PDF file."));
    file->addAction(tr("Print Pre&view..."), this, &MainWindow::PrintPreview);
    file->addAction(tr("&Print..."), QKeySequence::Print, this, &MainWindow::Print);
    file->addSeparator();
    // Quitting goes through close and so through closeEvent, which asks about unsaved changes
    // first.
    file->addAction(tr("&Quit"), QKeySequence::Quit, this, &QWidget::close);
}

void MainWindow::BuildEditMenu()
{
    using namespace sim::engine_command;
    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    // Undo runs as an engine command, while Redo below calls the drawing itself. Both actions are
    // kept, because their texts and enabled states follow the undo stack.
    undoAction_ = AddEngineAction(*edit, tr("&Undo"), Undo, QKeySequence(tr("Ctrl+Z")));
    redoAction_ = edit->addAction(tr("&Redo"), this, &MainWindow::Redo);
    redoAction_->setObjectName(QStringLiteral("RedoAction"));
    // Redo answers to both common shortcuts, which needs setShortcuts rather than the single one
    // the helpers take.
    redoAction_->setShortcuts({QKeySequence(tr("Ctrl+Shift+Z")), QKeySequence(tr("Ctrl+Y"))});
    edit->addSeparator();
    AddEngineAction(*edit, tr("Cu&t"), Cut, QKeySequence::Cut);
    AddEngineAction(*edit, tr("&Copy"), CopyToClipboard, QKeySequence::Copy);
    AddEngineAction(*edit, tr("&Paste"), Paste, QKeySequence::Paste);
    AddEngineAction(*edit, tr("C&lone"), Clone, QKeySequence(tr("Ctrl+D")));
    AddEngineAction(*edit, tr("&Delete"), Delete, QKeySequence::Delete);
    edit->addSeparator();
    AddEngineAction(*edit, tr("Select &All"), SelectAll, QKeySequence::SelectAll);
    edit->addSeparator();
    AddCommandAction(*edit, tr("P&roperties..."), PropertiesCommand,
                     QKeySequence(tr("Alt+Return")));
}

void MainWindow::BuildViewMenu()
{
    using namespace sim::engine_command;
    QMenu* view = menuBar()->addMenu(tr("&View"));
    AddEngineAction(*view, tr("Zoom &In"), ZoomIn, QKeySequence::ZoomIn);
    AddEngineAction(*view, tr("Zoom &Out"), ZoomOut, QKeySequence::ZoomOut);
    AddEngineAction(*view, tr("&Fit to Drawing"), Fit, QKeySequence(tr("Ctrl+0")));
    AddEngineAction(*view, tr("&Previous View"), ZoomPrevious, QKeySequence(tr("Ctrl+Backspace")));
    AddEngineAction(*view, tr("Zoom &Area"), ZoomArea)
        ->setStatusTip(tr("Drag a rectangle on the sheet to zoom to it."));
    AddEngineAction(*view, tr("Pa&n"), Pan)->setStatusTip(tr("Drag the sheet to move it."));
    view->addSeparator();
    // The dock supplies this action itself, so its check mark follows the log when the user closes
    // it by its own button.
    view->addAction(reportLog_->toggleViewAction());
}

void MainWindow::BuildDiagramMenu()
{
    QMenu* diagram = menuBar()->addMenu(tr("&Diagram"));
    AddCommandAction(*diagram, tr("&Document Properties..."), DocPropertiesCommand);
    AddCommandAction(*diagram, tr("&Category Visibility..."), CategoryVisibilityCommand);
    AddCommandAction(*diagram, tr("&Heal Gaps"), HealGapsCommand, QKeySequence(tr("Ctrl+H")))
        ->setStatusTip(tr("Closes the small gaps of the selected connector."));
    diagram->addSeparator();
    AddCommandAction(*diagram, tr("Context &Menu"), ContextMenuCommand,
                     QKeySequence(tr("Shift+F10")));
}

void MainWindow::BuildToolsMenu()
{
    QMenu* tools = menuBar()->addMenu(tr("&Tools"));
    QAction* watermark =
        tools->addAction(tr("&Watermark..."), this, &MainWindow::OpenWatermarkTestForm);
    watermark->setObjectName(QStringLiteral("WatermarkAction"));
    watermark->setStatusTip(tr("Tries the watermark service on the active sheet."));
}

void MainWindow::BuildHelpMenu()
{
    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->addAction(tr("&About %1").arg(QString::fromLatin1(DisplayName)), this, [this] {
        QMessageBox::about(
            this, tr("About %1").arg(QString::fromLatin1(DisplayName)),
            tr("<p><b>%1</b></p><p>The demo host of the %2 command library: a diagram editor "
               "over the sim host that starts the library's commands by their ProgIDs.</p>")
                .arg(QString::fromLatin1(DisplayName), QString::fromUtf16(ProjectName)));
    });
}

// The number goes into the object name as well: command 7 would be found as "RunCommand7". The
// action belongs to the menu, so the pointer returned must not be deleted.
QAction* MainWindow::AddEngineAction(QMenu& menu, const QString& text, std::int32_t number,
                                     const QKeySequence& shortcut)
{
    QAction* action = menu.addAction(text, this, [this, number] { RunEngineCommand(number); });
    action->setShortcut(shortcut);
    action->setObjectName(QStringLiteral("RunCommand%1").arg(number));
    return action;
}

// The action keeps the pointer, not a copy of the text, so className must outlive the menu. The
// constants in library_commands.h do.
QAction* MainWindow::AddCommandAction(QMenu& menu, const QString& text, const char* className,
                                      const QKeySequence& shortcut)
{
    QAction* action =
        menu.addAction(text, this, [this, className] { StartLibraryCommand(className); });
    action->setShortcut(shortcut);
    action->setObjectName(QString::fromLatin1(className));
    action->setToolTip(CommandProgId(className));
    return action;
}

// Errors the host reports and exceptions nobody caught both end in ShowReport, so LastReport gives
// the newest of either kind.
void MainWindow::ListenToReports()
{
    host_.Reporter().SetListener(
        [this](const sim::ErrorReport& report) { ShowReport(report.ToLine()); });
    SetUnhandledErrorHook([this](const std::exception& error, const QString& where) {
        ShowReport(tr("%1: %2").arg(where, QString::fromLocal8Bit(error.what())));
    });
}

// The answer true means that the file exists and its opening is scheduled, not that it has opened.
// OpenFile may still ask about unsaved changes, or fail, later.
void MainWindow::InstallDiagramOpener()
{
    host_.UIServices().SetDiagramOpener([this](const QString& identifier, std::int32_t) {
        // Looked up now rather than in the timer, so the identifier is resolved against the folder
        // of the diagram that asked.
        const QString file = DiagramFileFor(identifier);
        if (file.isEmpty())
            return false;
        // The command that asked is still running: open once it has returned.
        QTimer::singleShot(0, this, [this, file] { OpenFile(file); });
        return true;
    });
}

void MainWindow::OpenWatermarkTestForm()
{
    // What the form changes is one step to undo, as a command's changes are.
    ReportErrors(Procedure("Watermark"), [&] {
        // The step lasts until the end of this block, so it has ended by the time UpdateTitle
        // reads the undo stack for the menu texts.
        const sim::CommandStep step(host_.Engine().ActiveSimDrawing(), tr("Watermark"));
        ShowWatermarkTestForm(SampleWatermarkPicture());
    });
    canvas_->update();
    UpdateTitle();
}

void MainWindow::NewEmpty()
{
    if (!MaybeSave())
        return;
    ReportErrors(Procedure("New"), [&] { document_.NewEmpty(); });
    AfterDiagramReplaced();
}

// The file is chosen first; OpenFile then asks about unsaved changes, so cancelling the file
// dialog raises no question.
void MainWindow::OpenWithDialog()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Open Diagram"), document_.Folder(),
                                                      tr(DiagramFileFilter));
    if (!path.isEmpty())
        OpenFile(path);
}

// A diagram without a path has no file to write to yet, so the user is asked for one. The result
// tells MaybeSave whether it may go on.
bool MainWindow::Save()
{
    return document_.Path().isEmpty() ? SaveAs() : SaveTo(document_.Path());
}

bool MainWindow::SaveAs()
{
    QString path = QFileDialog::getSaveFileName(
        this, tr("Save Diagram"),
        document_.Path().isEmpty() ? QDir::home().filePath(document_.Title()) : document_.Path(),
        tr(DiagramFileFilter));
    if (path.isEmpty())
        return false;
    // The suffix is added only to a name without an ending: "plant" gets it, while "plant.txt" is
    // kept as typed.
    if (!path.endsWith(QLatin1String(sim::DiagramFileSuffix)) && QFileInfo(path).suffix().isEmpty())
        path += QLatin1String(sim::DiagramFileSuffix);
    return SaveTo(path);
}

// Save and SaveAs both end here. A failed save leaves the recent list, the picture folder and the
// title as they were.
bool MainWindow::SaveTo(const QString& path)
{
    const bool saved = ReportErrors(Procedure("Save"), [&] { document_.SaveAs(path); });
    if (!saved) {
        MsgBox(tr("The diagram could not be saved:\n%1").arg(LastReport()),
               msg_box::OkOnly | msg_box::Exclamation, QString::fromLatin1(DisplayName));
        return false;
    }
    recent_.Add(path);
    FillRecentMenu();
    // Saving under a new name can move the diagram to another folder, and pictures are looked up
    // from there.
    canvas_->Pictures().SetBaseFolder(document_.Folder());
    // Also removes the recovery copy, once the document counts as unmodified.
    UpdateTitle();
    statusBar()->showMessage(tr("Saved %1").arg(QDir::toNativeSeparators(path)));
    return true;
}

void MainWindow::ExportWithDialog()
{
    const QString png = tr("PNG picture (*.png)");
    const QString svg = tr("SVG drawing (*.svg)");
    const QString pdf = tr("PDF document (*.pdf)");
    QString chosenFilter = png;
    // The suggestion is the title up to its first full stop: "plant.pfd.json" suggests "plant",
    // and the format's ending is added further down.
    const QString base =
        document_.Path().isEmpty()
            ? QDir::home().filePath(document_.Title())
            : QDir(document_.Folder()).filePath(document_.Title().section(u'.', 0, 0));
    QString path = QFileDialog::getSaveFileName(
        this, tr("Export Sheet"), base, QStringList{png, svg, pdf}.join(u";;"), &chosenFilter);
    if (path.isEmpty())
        return;
    // A known ending typed by the user decides the format; the chosen filter counts only when
    // there is none. "plant" with the PDF filter becomes "plant.pdf", but "plant.svg" stays SVG.
    if (!ExportFormatFor(path))
        path += chosenFilter == svg   ? QStringLiteral(".svg")
                : chosenFilter == pdf ? QStringLiteral(".pdf")
                                      : QStringLiteral(".png");
    int dotsPerInch = DefaultExportDotsPerInch;
    // Asked again because the path may just have gained its ending. Only PNG needs a resolution,
    // from 10 to 2400 in steps of 10; cancelling that question gives up the export.
    if (ExportFormatFor(path) == ExportFormat::Png) {
        bool chosen = false;
        dotsPerInch =
            QInputDialog::getInt(this, tr("Export to PNG"), tr("Resolution in dots per inch:"),
                                 DefaultExportDotsPerInch, 10, 2400, 10, &chosen);
        if (!chosen)
            return;
    }
    ExportTo(path, dotsPerInch);
}

bool MainWindow::ExportTo(const QString& path, int dotsPerInch)
{
    const bool exported = ReportErrors(
        Procedure("Export"), [&] { ExportSheet(host_, canvas_->Pictures(), path, dotsPerInch); });
    if (!exported) {
        MsgBox(tr("The sheet could not be exported:\n%1").arg(LastReport()),
               msg_box::OkOnly | msg_box::Exclamation, QString::fromLatin1(DisplayName));
        return false;
    }
    statusBar()->showMessage(tr("Exported %1").arg(QDir::toNativeSeparators(path)));
    return true;
}

void MainWindow::Print()
{
    QPrinter printer(QPrinter::HighResolution);
    // Set before the dialog opens, so that the dialog starts from the sheet's orientation and the
    // user can still change it.
    SetPageOrientationForSheet(printer, host_);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    ReportErrors(Procedure("Print"), [&] { PrintSheet(printer, host_, canvas_->Pictures()); });
}

void MainWindow::PrintPreview()
{
    QPrinter printer(QPrinter::HighResolution);
    SetPageOrientationForSheet(printer, host_);
    QPrintPreviewDialog preview(&printer, this);
    // The preview asks for its pages again when its settings change, so the sheet is drawn afresh
    // for the printer passed in. The printer and the preview live until exec returns.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* page) {
        ReportErrors(Procedure("PrintPreview"),
                     [&] { PrintSheet(*page, host_, canvas_->Pictures()); });
    });
    preview.exec();
}

// Escape or closing the box counts as Cancel, which MaybeSave takes as a refusal.
QMessageBox::StandardButton MainWindow::AskToSave(const QString& title)
{
    return QMessageBox::warning(
        this, QString::fromLatin1(DisplayName),
        tr("The diagram \"%1\" has unsaved changes.\nDo you want to save them?").arg(title),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
}

// The prompt must not be empty: MaybeSave calls it without a check, and an empty std::function
// throws.
void MainWindow::SetUnsavedChangesPrompt(UnsavedChangesPrompt prompt)
{
    unsavedChangesPrompt_ = std::move(prompt);
}

void MainWindow::SetRecoveryPrompt(RecoveryPrompt prompt)
{
    recoveryPrompt_ = std::move(prompt);
}

// Changes only the repeating timer; the short delay after a change stays as it is.
void MainWindow::SetAutosaveInterval(std::chrono::milliseconds interval)
{
    autosaveTimer_->setInterval(interval);
}

// Stops at the first diagram that opens, since the window holds one at a time. The copies after it
// are not touched and remain for a later start. When opening fails or is refused, the next one is
// offered.
void MainWindow::OfferRecovery()
{
    for (const RecoveredDiagram& diagram : pfd::Autosave::LeftBehind()) {
        switch (recoveryPrompt_(diagram)) {
        case RecoveryChoice::Open:
            if (OpenRecovered(diagram))
                return;
            break;
        case RecoveryChoice::KeepForLater:
            break;
        case RecoveryChoice::Discard:
            pfd::Autosave::Discard(diagram);
            break;
        }
    }
}

MainWindow::RecoveryChoice MainWindow::AskToRecover(const RecoveredDiagram& diagram)
{
    QMessageBox box(QMessageBox::Question, QString::fromLatin1(DisplayName),
                    tr("%1 ended without closing while a diagram had unsaved changes.")
                        .arg(QString::fromLatin1(DisplayName)),
                    QMessageBox::NoButton, this);
    box.setInformativeText(tr("%1, autosaved %2.\nOpen the recovered diagram?")
                               .arg(diagram.original.isEmpty()
                                        ? tr("A diagram never saved")
                                        : QDir::toNativeSeparators(diagram.original),
                                    QLocale().toString(diagram.written, QLocale::ShortFormat)));
    QPushButton* open = box.addButton(tr("&Open"), QMessageBox::AcceptRole);
    QPushButton* keep = box.addButton(tr("&Keep for Later"), QMessageBox::RejectRole);
    box.addButton(tr("&Discard"), QMessageBox::DestructiveRole);
    // Enter opens the diagram and Escape keeps it for later, so neither key throws a copy away.
    box.setDefaultButton(open);
    box.setEscapeButton(keep);
    box.exec();
    if (box.clickedButton() == open)
        return RecoveryChoice::Open;
    // No clicked button means that the box was closed another way; the copy is kept then too.
    if (box.clickedButton() == keep || !box.clickedButton())
        return RecoveryChoice::KeepForLater;
    return RecoveryChoice::Discard;
}

// Gives true only when the diagram is open, which ends the loop in OfferRecovery. On false the
// copy left behind stays where it is.
bool MainWindow::OpenRecovered(const RecoveredDiagram& diagram)
{
    if (!MaybeSave())
        return false;
    const bool opened = ReportErrors(Procedure("Recover"),
                                     [&] { document_.Recover(diagram.copy, diagram.original); });
    if (!opened) {
        MsgBox(tr("The recovered diagram could not be opened:\n%1").arg(LastReport()),
               msg_box::OkOnly | msg_box::Exclamation, QString::fromLatin1(DisplayName));
        return false;
    }
    AfterDiagramReplaced();
    // This session's own copy first: the one left behind goes only once the diagram is safe.
    AutosaveIfChanged();
    // If writing this session's copy failed, there is none, and the old copy is kept as the only
    // one.
    if (autosave_.HasCopy())
        pfd::Autosave::Discard(diagram);
    return true;
}

// Keeps the recovery copy in step with the document: removed when nothing is unsaved, written when
// the state differs from the last one copied. Both timers and the command paths call it, so it
// must be cheap to call again.
void MainWindow::AutosaveIfChanged()
{
    if (!document_.IsModified()) {
        autosave_.Remove();
        return;
    }
    // Taken before the write, so a change made later differs from it and is copied next time.
    const DiagramDocument::State now = document_.Current();
    // Without this test, the repeating timer would write the same diagram again at each tick.
    if (autosave_.HasCopy() && now == autosaved_)
        return;
    // Called from timers, so an exception must not escape: Qt's event loop does not support
    // exceptions passing through it.
    try {
        autosave_.Write(host_, document_.Path());
        autosaved_ = now;
        autosaveFailure_.clear();
    } catch (...) {
        const ComError error = CurrentError();
        // A failure that lasts, such as a full disk, is reported once and not at each tick. A
        // successful write clears the text, so the same failure is reported again if it comes
        // back.
        if (error.Description() != autosaveFailure_) {
            autosaveFailure_ = error.Description();
            ReportError(error, Procedure("Autosave"));
        }
    }
}

// True means that the current diagram may be replaced or closed. Callers must ask before they
// touch the document.
bool MainWindow::MaybeSave()
{
    if (!document_.IsModified())
        return true;
    const auto answer = unsavedChangesPrompt_(document_.Title());
    // Passes on the result of the save, so a failed save or a cancelled file dialog stops the
    // caller as Cancel does.
    if (answer == QMessageBox::Save)
        return Save();
    return answer == QMessageBox::Discard;
}

void MainWindow::FillRecentMenu()
{
    recentMenu_->clear();
    const QStringList files = recent_.Files();
    for (const QString& file : files) {
        recentMenu_->addAction(QDir::toNativeSeparators(file), this,
                               [this, file] { OpenFile(file); });
    }
    if (!files.isEmpty())
        recentMenu_->addSeparator();
    QAction* clear = recentMenu_->addAction(tr("&Clear List"), this, [this] {
        recent_.Clear();
        FillRecentMenu();
    });
    // With no files, the menu holds just this entry, greyed out.
    clear->setEnabled(!files.isEmpty());
}

// A failing command is reported, and the window is refreshed all the same, since the drawing may
// have changed before the failure.
void MainWindow::RunEngineCommand(std::int32_t number)
{
    ReportErrors(Procedure("RunCommand"), [&] { host_.Engine().RunCommand(number); });
    canvas_->update();
    UpdateTitle();
    UpdateSelectionStatus();
}

// Must run after the document has switched to another diagram: the canvas still follows the former
// drawing until then, and the fit is meant for the new one.
void MainWindow::AfterDiagramReplaced()
{
    // Loading a file gives the host the loader's own opener; the window opens diagrams itself.
    InstallDiagramOpener();
    canvas_->FollowActiveDrawing();
    canvas_->Pictures().SetBaseFolder(document_.Folder());
    canvas_->RequestFit();
    UpdateTitle();
    UpdateSelectionStatus();
}

void MainWindow::UpdateTitle()
{
    const bool modified = document_.IsModified();
    // Undoing back to the saved state also ends here, so a copy of changes that no longer exist is
    // not offered at the next start.
    if (!modified)
        autosave_.Remove();
    // Qt replaces [*] with its mark for unsaved changes when the window is set as modified, and
    // with nothing otherwise.
    setWindowTitle(tr("%1[*] - %2").arg(document_.Title(), QString::fromLatin1(DisplayName)));
    setWindowModified(modified);
    UpdateUndoActions();
}

void MainWindow::UpdateUndoActions()
{
    // Read anew from the active drawing, because each diagram has its own stack.
    const sim::SimUndoStack& stack = host_.Engine().ActiveSimDrawing().UndoStack();
    undoAction_->setEnabled(stack.CanUndo());
    undoAction_->setText(stack.CanUndo() ? tr("&Undo %1").arg(stack.UndoText()) : tr("&Undo"));
    redoAction_->setEnabled(stack.CanRedo());
    redoAction_->setText(stack.CanRedo() ? tr("&Redo %1").arg(stack.RedoText()) : tr("&Redo"));
}

void MainWindow::Redo()
{
    ReportErrors(Procedure("Redo"), [&] { host_.Engine().ActiveSimDrawing().Redo(); });
    canvas_->update();
    UpdateTitle();
    UpdateSelectionStatus();
}

void MainWindow::UpdateSelectionStatus()
{
    const auto count = host_.Engine().ActiveSimDrawing().Selection().Objects().size();
    // The count also picks the plural form in the translation.
    selectionStatus_->setText(count == 0 ? tr("Nothing selected")
                                         : tr("%n selected", nullptr, int(count)));
}

// The label shows only the newest line, while the log gets them one after another.
void MainWindow::ShowReport(const QString& line)
{
    lastReport_->setText(line);
    reportLog_->AddLine(line);
}

// Gives an empty string when the diagram has no folder yet, the identifier is empty or the file is
// missing. With the folder /plants, the identifier "sub/b" leads to /plants/sub, which is not the
// folder itself, and is refused. The folders are compared as text, so Folder must give an absolute
// path.
QString MainWindow::DiagramFileFor(const QString& identifier) const
{
    if (document_.Folder().isEmpty() || identifier.isEmpty())
        return {};
    const QFileInfo file(
        QDir(document_.Folder()).filePath(identifier + QLatin1String(sim::DiagramFileSuffix)));
    // An identifier names a file of the folder, never a way out of it.
    if (file.absolutePath() != document_.Folder() || !file.isFile())
        return {};
    return file.absoluteFilePath();
}

} // namespace ct380::pfd
