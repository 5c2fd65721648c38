// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "pfd-host/autosave.h"
#include "pfd-host/diagram_document.h"
#include "pfd-host/recent_files.h"
#include <CT380DUDeveviduze/runtime/running_objects.h>

#include <QMainWindow>
#include <QMessageBox>

#include <chrono>
#include <cstdint>
#include <functional>

class QAction;
class QLabel;
class QMenu;
class QTimer;

namespace ct380::sim {
class SimHost;
}

namespace ct380::pfd {

class DiagramCanvas;
class ReportLogDock;

// The demo host's window: a diagram editor over the sim host. Opens and saves diagram files,
// shows the active sheet on the canvas, and starts the library's commands by their ProgIDs
// from the canvas and the menus; the engine's own edit and view commands run by number.
// Every error the library reports shows in the status bar and in the error reports panel.
class MainWindow final : public QMainWindow {
    Q_OBJECT

public:
    // Asked before unsaved changes would be lost, with the diagram's title: Save, Discard or
    // Cancel.
    using UnsavedChangesPrompt = std::function<QMessageBox::StandardButton(const QString&)>;
    // What to do with a diagram a session that ended without closing left behind.
    enum class RecoveryChoice { Open, KeepForLater, Discard };
    using RecoveryPrompt = std::function<RecoveryChoice(const RecoveredDiagram&)>;
    // Unsaved changes are autosaved this often, when a library command ends, and this long
    // after a change of the drawing.
    static constexpr std::chrono::milliseconds AutosaveInterval = std::chrono::minutes(1);
    static constexpr std::chrono::milliseconds AutosaveDelayAfterChange = std::chrono::seconds(2);

    explicit MainWindow(sim::SimHost& host, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Replaces the message box that asks about unsaved changes (tests answer it themselves).
    void SetUnsavedChangesPrompt(UnsavedChangesPrompt prompt);
    // Replaces the message box that offers a recovered diagram (tests answer it themselves).
    void SetRecoveryPrompt(RecoveryPrompt prompt);
    void SetAutosaveInterval(std::chrono::milliseconds interval);

    // Offers each diagram that sessions which did not close left behind, newest first, until
    // one is opened; a diagram kept for later is offered again at the next start.
    void OfferRecovery();

    // Opens a diagram file after asking about unsaved changes; false when it was not opened.
    bool OpenFile(const QString& path);
    void NewExample();
    // Writes the active sheet to a PNG (at the resolution given), SVG or PDF file, by the
    // file's suffix; false, after telling the user why, when it could not.
    bool ExportTo(const QString& path, int dotsPerInch);

    // Starts a library command by the class part of its ProgID, as the user choosing it does.
    // False when no class is registered under that ProgID.
    bool StartLibraryCommand(const char* className);

    DiagramCanvas& Canvas() const noexcept { return *canvas_; }
    DiagramDocument& Document() noexcept { return document_; }
    ReportLogDock& ReportLog() const noexcept { return *reportLog_; }
    QString LastReport() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The size and place the window had when it was last closed, fitted to the screen.
    void RestorePlacement();
    void BuildFileMenu();
    void BuildEditMenu();
    void BuildViewMenu();
    void BuildDiagramMenu();
    void BuildToolsMenu();
    void BuildHelpMenu();
    QAction* AddEngineAction(QMenu& menu, const QString& text, std::int32_t number,
                             const QKeySequence& shortcut = {});
    QAction* AddCommandAction(QMenu& menu, const QString& text, const char* className,
                              const QKeySequence& shortcut = {});
    void ListenToReports();
    void InstallDiagramOpener();
    void OpenWatermarkTestForm();

    void NewEmpty();
    void OpenWithDialog();
    bool Save();
    bool SaveAs();
    bool SaveTo(const QString& path);
    void ExportWithDialog();
    void Print();
    void PrintPreview();
    // True when there are no unsaved changes or the user saved or discarded them.
    bool MaybeSave();
    QMessageBox::StandardButton AskToSave(const QString& title);
    RecoveryChoice AskToRecover(const RecoveredDiagram& diagram);
    bool OpenRecovered(const RecoveredDiagram& diagram);
    // Writes this session's copy if the diagram has changed since it was last written, and
    // removes the copy once there is nothing unsaved. A failure is reported once until it
    // changes.
    void AutosaveIfChanged();
    void FillRecentMenu();
    void RunEngineCommand(std::int32_t number);
    void AfterDiagramReplaced();
    void UpdateTitle();
    // Undo and Redo name the steps they would play, and are off when there is none.
    void UpdateUndoActions();
    void Redo();
    void UpdateSelectionStatus();
    void ShowReport(const QString& line);
    // The file of another diagram of the folder: "<identifier>.pfd.json" beside the open file.
    QString DiagramFileFor(const QString& identifier) const;

    sim::SimHost& host_;
    RunningObjectRegistration runningHost_;
    UnsavedChangesPrompt unsavedChangesPrompt_;
    RecoveryPrompt recoveryPrompt_;
    DiagramDocument document_;
    pfd::Autosave autosave_;
    DiagramDocument::State autosaved_;
    QString autosaveFailure_;
    QTimer* autosaveTimer_;
    QTimer* autosaveSoon_;
    RecentFiles recent_;
    DiagramCanvas* canvas_;
    ReportLogDock* reportLog_;
    QMenu* recentMenu_ = nullptr;
    QAction* undoAction_ = nullptr;
    QAction* redoAction_ = nullptr;
    QLabel* lastReport_;
    QLabel* selectionStatus_;
};

} // namespace ct380::pfd
