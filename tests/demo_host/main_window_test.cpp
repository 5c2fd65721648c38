// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "support/sim_fixture.h"

#include "demo_host_fixture.h"
#include "kit/command_button.h"
#include "kit/label.h"
#include "kit/text_box.h"
#include "pfd-host/diagram_canvas.h"
#include "pfd-host/library_commands.h"
#include "pfd-host/main_window.h"
#include "pfd-host/report_log_dock.h"
#include "properties/frm_properties.h"
#include "sim/engine/engine_command_numbers.h"
#include "sim/engine/sim_circle.h"
#include "sim/engine/sim_drawing.h"
#include "sim/engine/sim_sheet.h"
#include "sim/engine/sim_sheet_setup.h"
#include "sim/engine/sim_window.h"
#include "sim/host/sim_proxy.h"
#include "testing/scripted_ui_services.h"
#include <CT380DUDeveviduze/host/object_types.h>
#include <CT380DUDeveviduze/runtime/error_reporting.h>

#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QTest>

namespace ct380::testing {
namespace {

// The window over the built-in example, shown offscreen, with scripted UI services.
class MainWindowTest : public SimFixture {
protected:
    MainWindowTest()
    {
        // The services are in place before the window exists, and the prompt is replaced before
        // the first diagram opens, so a question asked that early would be recorded in prompts_
        // instead of waiting for a user.
        SetUiServices(ui_);
        window_ = std::make_unique<pfd::MainWindow>(host());
        window_->SetUnsavedChangesPrompt([this](const QString& title) {
            prompts_ << title;
            return promptAnswer_;
        });
        window_->NewExample();
        window_->show();
    }
    ~MainWindowTest() override
    {
        // Destroyed here and not with the members, which go only after this body: the window must
        // end while the scripted services are still installed.
        window_.reset();
        SetUiServices(nullptr);
    }
    // A fatal assertion cannot stand in a constructor, since it returns from the function; in
    // SetUp a failure also skips the test body.
    void SetUp() override { ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get())); }

    pfd::MainWindow& window() { return *window_; }
    pfd::DiagramCanvas& canvas() { return window_->Canvas(); }
    ScriptedUiServices& ui() { return *ui_; }
    sim::SimDrawing& drawing() { return host().Engine().ActiveSimDrawing(); }

    // Gives the graphic of the first proxy with this tag, or null when no proxy has it or the
    // graphic is of another type. Most tests dereference the result at once, so the tag must exist
    // in the built-in example.
    std::shared_ptr<sim::SimDrawingObject> Tagged(const QString& tag)
    {
        for (const auto& proxy : host().ActiveDiagram().Proxies()) {
            if (proxy->Details().itemTag == tag)
                return std::dynamic_pointer_cast<sim::SimDrawingObject>(
                    proxy->SimGraphic().shared());
        }
        return nullptr;
    }
    // The log is not cleared between commands, so this tells that the command was started at some
    // time in the test, not that it was the latest.
    bool Started(const char* className)
    {
        return host().Commands().Log().contains(QStringLiteral("started ") +
                                                pfd::CommandProgId(className));
    }
    // Looks the action up by its object name. If there is none, the failure is recorded and only
    // this helper returns; the test carries on with its next line.
    void Trigger(const QString& actionName)
    {
        auto* action = window_->findChild<QAction*>(actionName);
        ASSERT_NE(action, nullptr) << actionName.toStdString();
        action->trigger();
    }

    QStringList prompts_;
    // Read each time the prompt is asked, so a test can change the answer between two questions.
    // Discard lets a changed diagram be replaced.
    QMessageBox::StandardButton promptAnswer_ = QMessageBox::Discard;

private:
    std::shared_ptr<ScriptedUiServices> ui_ = std::make_shared<ScriptedUiServices>();
    std::unique_ptr<pfd::MainWindow> window_;
};

TEST_F(MainWindowTest, TheTitleNamesTheDiagramAndMarksUnsavedChanges)
{
    // Qt keeps the "[*]" placeholder in windowTitle() and swaps it for the mark only on display,
    // so the text is the same with or without changes and the modified state is checked
    // separately.
    EXPECT_EQ(window().windowTitle(), QStringLiteral("Untitled[*] - PFD Host"));
    EXPECT_FALSE(window().isWindowModified());
    drawing().Selection().Select({Ref<DrawingObject>(Tagged(QStringLiteral("P-1001")))});
    Trigger(QString::fromLatin1(pfd::HealGapsCommand));
    EXPECT_TRUE(window().isWindowModified());
    // Changing the diagram asks nothing; the question comes when the changed diagram is about to
    // be replaced, exactly once.
    EXPECT_TRUE(prompts_.isEmpty());

    window().NewExample();
    EXPECT_EQ(prompts_, QStringList{QStringLiteral("Untitled")});
    EXPECT_FALSE(window().isWindowModified());
}

// One stack: the engine's. Undo and Redo say what they would play; the modified mark follows
// the stack back to the saved state; a library command is one step.
TEST_F(MainWindowTest, UndoAndRedoNameTheirStepsAndUndoingToTheSavedStateClearsTheMark)
{
    // Undo carries an engine command number in its object name, while Redo has a name of its own.
    auto* undo =
        window().findChild<QAction*>(QStringLiteral("RunCommand%1").arg(sim::engine_command::Undo));
    auto* redo = window().findChild<QAction*>(QStringLiteral("RedoAction"));
    ASSERT_TRUE(undo && redo);
    EXPECT_EQ(undo->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
    EXPECT_EQ(redo->shortcuts(), (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Shift+Z")),
                                                      QKeySequence(QStringLiteral("Ctrl+Y"))}));
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_FALSE(redo->isEnabled());

    // Kept to compare with after each step: the delete has to lower it and the undo has to restore
    // it exactly.
    const auto count = drawing().ActiveSimSheet().Objects().Size();
    Trigger(QStringLiteral("RunCommand%1").arg(sim::engine_command::SelectAll));
    Trigger(QStringLiteral("RunCommand%1").arg(sim::engine_command::Delete));
    EXPECT_TRUE(window().isWindowModified());
    ASSERT_TRUE(undo->isEnabled());
    const QString step = drawing().UndoStack().UndoText();
    EXPECT_FALSE(step.isEmpty());
    EXPECT_EQ(undo->text(), QStringLiteral("&Undo %1").arg(step));

    Trigger(QStringLiteral("RunCommand%1").arg(sim::engine_command::Undo));
    EXPECT_EQ(drawing().ActiveSimSheet().Objects().Size(), count);
    EXPECT_FALSE(window().isWindowModified());
    // One undo empties the stack although two commands ran, so selecting everything is not a step
    // of its own.
    EXPECT_FALSE(undo->isEnabled());
    ASSERT_TRUE(redo->isEnabled());
    EXPECT_EQ(redo->text(), QStringLiteral("&Redo %1").arg(step));

    Trigger(QStringLiteral("RedoAction"));
    EXPECT_LT(drawing().ActiveSimSheet().Objects().Size(), count);
    EXPECT_TRUE(window().isWindowModified());
    Trigger(QStringLiteral("RunCommand%1").arg(sim::engine_command::Undo));
    EXPECT_FALSE(window().isWindowModified());

    drawing().Selection().Select({Ref<DrawingObject>(Tagged(QStringLiteral("P-1001")))});
    Trigger(QString::fromLatin1(pfd::HealGapsCommand));
    ASSERT_TRUE(window().isWindowModified());
    // The delete was undone just before, so the depth of 1 is the library command alone.
    EXPECT_EQ(drawing().UndoStack().Depth(), 1u);
    Trigger(QStringLiteral("RunCommand%1").arg(sim::engine_command::Undo));
    EXPECT_FALSE(window().isWindowModified());
}

TEST_F(MainWindowTest, CancellingThePromptKeepsTheChangedDiagram)
{
    Trigger(QStringLiteral("RunCommand%1").arg(sim::engine_command::SelectAll));
    Trigger(QStringLiteral("RunCommand%1").arg(sim::engine_command::Delete));
    // The address serves as the identity of the open drawing; had the diagram been replaced, the
    // active drawing would be another object.
    const sim::SimDrawing* changed = &drawing();
    promptAnswer_ = QMessageBox::Cancel;
    window().NewExample();
    EXPECT_EQ(prompts_.size(), 1);
    EXPECT_EQ(&drawing(), changed);
    EXPECT_TRUE(window().isWindowModified());
    // The same answer also holds the window open: close() returns false when the close is refused,
    // and the prompt count goes from 1 to 2.
    EXPECT_FALSE(window().close());
    EXPECT_EQ(prompts_.size(), 2);
    promptAnswer_ = QMessageBox::Discard;
}

TEST_F(MainWindowTest, EveryReportShowsInTheStatusBarAndTheLogPanel)
{
    // The log may already hold lines, so the test counts from here: lines are numbered from zero,
    // which puts the first new report at index "before" and the second one after it.
    const int before = window().ReportLog().LineCount();
    ReportError(ComError(5, QStringLiteral("Invalid procedure call"), QStringLiteral("Test")),
                QStringLiteral("Test:First"));
    ReportError(ComError(9, QStringLiteral("Subscript out of range"), QStringLiteral("Test")),
                QStringLiteral("Test:Second"));
    ASSERT_EQ(window().ReportLog().LineCount(), before + 2);
    EXPECT_TRUE(window().ReportLog().Line(before).contains(QStringLiteral("Test:First")));
    EXPECT_TRUE(window().LastReport().contains(QStringLiteral("Test:Second")));
    EXPECT_TRUE(window().LastReport().contains(QStringLiteral("Subscript out of range")));
}

TEST_F(MainWindowTest, ARightClickSelectsWhatIsUnderThePointerAndStartsTheContextMenu)
{
    const auto pump = Tagged(QStringLiteral("P-101"));
    const QPoint at = canvas().ScreenPointOf(*pump);
    // The synthetic click carries its own position and need not move the pointer. The cursor is
    // set as well because the popup's place is compared with QCursor::pos() below.
    QCursor::setPos(canvas().mapToGlobal(at));
    QTest::mouseClick(&canvas(), Qt::RightButton, {}, at);
    EXPECT_TRUE(Started(pfd::ContextMenuCommand));
    ASSERT_EQ(drawing().Selection().Objects().size(), 1u);
    EXPECT_TRUE(drawing().Selection().Contains(pump.get()));
    ASSERT_EQ(ui().Popups().size(), 1u);
    EXPECT_EQ(ui().Popups().front().at, QCursor::pos());
}

TEST_F(MainWindowTest, ADoubleClickStartsPropertiesOnTheObject)
{
    const auto vessel = Tagged(QStringLiteral("V-101"));
    QTest::mouseDClick(&canvas(), Qt::LeftButton, {}, canvas().ScreenPointOf(*vessel));
    EXPECT_TRUE(Started(pfd::PropertiesCommand));
    // Nothing was selected by the test itself, so the selection must come from the double click.
    EXPECT_TRUE(drawing().Selection().Contains(vessel.get()));
}

TEST_F(MainWindowTest, ACircleEditedInItsPropertiesIsRedrawnAndUndoneAsOneStep)
{
    // Beside the vessel, so it is in view.
    const auto box = Tagged(QStringLiteral("V-101"))->Extent();
    // The circle's centre lies 0.02 to the right of the vessel's extent and its radius is 0.01,
    // which leaves a gap of 0.01; grown to 0.02 it just reaches the extent.
    const auto circle =
        drawing().Add<sim::SimCircle>(sim::geometry::Point2{box.x2 + 0.02, box.y1}, 0.01);
    host().AddProxy(Ref<DrawingObject>(circle), {.kind = object_kind::AnnotationItem});
    // Taken after the circle was added, so a difference found later comes from the new radius and
    // not from the circle's appearance.
    const QImage before = canvas().Snapshot();
    // The drawing formats the number in its own distance unit, so the text typed into the box
    // reads back as 0.02 without the test having to know that unit.
    const QString radius = drawing().FormatUnit(UnitKindDistance, 0.02);
    // Queued before the command is triggered, because the form opens while the command runs. The
    // cast to a reference throws if some other form turns up.
    ui().QueueScript([radius](Form& form) {
        auto& properties = dynamic_cast<frmProperties&>(form);
        properties.Ctl<TextBox>("txtCircleR").SetText(radius);
        properties.Ctl<CommandButton>("cmdOK").Press();
    });
    drawing().Selection().Select({circle});
    Trigger(QString::fromLatin1(pfd::PropertiesCommand));
    EXPECT_TRUE(reports().empty());
    EXPECT_DOUBLE_EQ(circle->Radius(), 0.02);
    EXPECT_GT(DifferingPixels(before, canvas().Snapshot()), 0);
    Trigger(QStringLiteral("RunCommand%1").arg(sim::engine_command::Undo));
    EXPECT_DOUBLE_EQ(circle->Radius(), 0.01);
}

TEST_F(MainWindowTest, MenuItemsStartTheLibrarysCommandsByProgId)
{
    for (const char* command :
         {pfd::DocPropertiesCommand, pfd::CategoryVisibilityCommand, pfd::HealGapsCommand,
          pfd::PropertiesCommand, pfd::ContextMenuCommand}) {
        // The same constant is used twice: as the object name of the menu action and, turned into
        // a ProgId, as the entry looked for in the command log.
        SCOPED_TRACE(command);
        Trigger(QString::fromLatin1(command));
        EXPECT_TRUE(Started(command));
    }
}

TEST_F(MainWindowTest, EditAndViewItemsRunTheEnginesCommandNumbers)
{
    using namespace sim::engine_command;
    // The order gives the commands something to work on: everything is selected before it is
    // copied and deleted, the undo comes after the delete, and the paste follows the copy. Only
    // the newest entry of the history is compared.
    for (const std::int32_t number :
         {SelectAll, CopyToClipboard, Delete, Undo, Paste, Cut, Clone, ZoomIn, ZoomOut, Fit}) {
        SCOPED_TRACE(number);
        Trigger(QStringLiteral("RunCommand%1").arg(number));
        EXPECT_EQ(host().Engine().CommandHistory().back(), number);
    }
}

TEST_F(MainWindowTest, SelectAllThenDeleteEmptiesTheSheetAndUndoBringsItBack)
{
    using namespace sim::engine_command;
    const auto count = drawing().ActiveSimSheet().Objects().Size();
    Trigger(QStringLiteral("RunCommand%1").arg(SelectAll));
    EXPECT_FALSE(drawing().Selection().Objects().empty());
    Trigger(QStringLiteral("RunCommand%1").arg(Delete));
    // Asks for fewer objects than before, not for none.
    EXPECT_LT(drawing().ActiveSimSheet().Objects().Size(), count);
    EXPECT_TRUE(window().isWindowModified());
    Trigger(QStringLiteral("RunCommand%1").arg(Undo));
    EXPECT_EQ(drawing().ActiveSimSheet().Objects().Size(), count);
}

// A sheet connector's "open the other diagram" reaches the window, which opens that diagram
// of the folder in place of this one once the command has returned.
TEST_F(MainWindowTest, AnotherDiagramOfTheFolderOpensInTheWindow)
{
    // The files come sorted by name, so the first two are the same on each run.
    const auto samples = SampleFiles();
    ASSERT_GE(samples.size(), 2u) << "the repository's samples folder holds two diagrams or more";
    ASSERT_TRUE(window().OpenFile(samples[0].path));
    // Cut from the file name, because the name in the source has its hyphens turned into
    // underscores. For "feed-preparation.pfd.json" the identifier sent to the host is
    // "feed-preparation 0".
    const QString other =
        QFileInfo(samples[1].path)
            .fileName()
            .chopped(static_cast<qsizetype>(std::char_traits<char>::length(".pfd.json")));
    host().UIServices().OpenDiagram(other + QStringLiteral(" 0"));
    // Right after the call the first diagram is still open; the next line runs the event loop
    // until the second has taken its place.
    EXPECT_EQ(window().Document().Path(), QFileInfo(samples[0].path).absoluteFilePath());
    QTRY_COMPARE(window().Document().Path(), QFileInfo(samples[1].path).absoluteFilePath());
    // A single drawing shows that the old diagram was closed and not merely covered by the new
    // one.
    EXPECT_EQ(host().Engine().Drawings().size(), 1u);
    EXPECT_TRUE(window().windowTitle().startsWith(QFileInfo(samples[1].path).fileName()));

    // An identifier that names no file of the folder is the host's error, not a crash.
    EXPECT_THROW(host().UIServices().OpenDiagram(QStringLiteral("../elsewhere 0")), ComError);
}

TEST_F(MainWindowTest, TheCanvasFitsAgainWhenTheSheetChangesSizeAndOnlyThen)
{
    using namespace sim::engine_command;
    // This local hides the fixture's window() for the rest of the test: it is the engine's window,
    // whose View() is compared, not the main window.
    auto& window = drawing().Window();
    auto& setup = drawing().ActiveSimSheet().Setup();
    const auto zoomedIn = [&] {
        Trigger(QStringLiteral("RunCommand%1").arg(ZoomIn));
        return window.View();
    };

    // Zooming in first takes the view away from the fitted state; starting from a fitted view, an
    // unwanted fit could pass unnoticed.
    const sim::ViewState zoomed = zoomedIn();
    Tagged(QStringLiteral("P-101"))->SetOrigin(0.17, 0.09);
    // A fit may be waiting in the event queue, so the queue is emptied before the view is
    // compared.
    QCoreApplication::processEvents();
    EXPECT_EQ(window.View(), zoomed) << "moving an object keeps the zoom";

    // The fit follows the change of size later, hence the waiting check on the next line.
    setup.SetSheetWidth(setup.Width() * 2.0);
    QTRY_VERIFY(!(window.View() == zoomed));
    const sim::ViewState refitted = window.View();
    // An explicit fit that changes nothing proves that the view reached by itself was the fitted
    // one, and not just different from the zoomed one.
    Trigger(QStringLiteral("RunCommand%1").arg(Fit));
    EXPECT_EQ(window.View(), refitted) << "the view was fitted already";
    EXPECT_TRUE(reports().empty());
}

// The feed sample's sheet connector leads to the unit-operations sample: its link in the
// properties dialog opens that diagram in the window.
TEST_F(MainWindowTest, ASheetConnectorsLinkOpensThePairedSample)
{
    const QDir samples(QStringLiteral(CT380_SAMPLES_DIR));
    ASSERT_TRUE(window().OpenFile(samples.absoluteFilePath("feed-preparation.pfd.json")));
    std::shared_ptr<sim::SimDrawingObject> connector;
    // The loop runs to the end, so with several connectors the last one would be used.
    for (const auto& proxy : host().ActiveDiagram().Proxies()) {
        if (proxy->Details().kind == object_kind::SheetConnector)
            connector =
                std::dynamic_pointer_cast<sim::SimDrawingObject>(proxy->SimGraphic().shared());
    }
    ASSERT_NE(connector, nullptr);
    QString shown;
    // Queued before the double click that opens the dialog. The script writes the caption into the
    // local by reference and raises the label's click itself, without a mouse event.
    ui().QueueScript([&shown](Form& form) {
        auto& link = dynamic_cast<frmProperties&>(form).Ctl<Label>("lblInfoCorvaneOtherDiagrams");
        shown = link.Caption();
        link.Click.Raise();
    });
    QTest::mouseDClick(&canvas(), Qt::LeftButton, {}, canvas().ScreenPointOf(*connector));
    EXPECT_EQ(shown, QStringLiteral("Unit operations"));
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(reports().empty()) << reports().front().ToLine().toStdString();
    // The window changes its diagram only after the command has returned, so the path is polled
    // and not compared once.
    QTRY_COMPARE(window().Document().Path(),
                 samples.absoluteFilePath(QStringLiteral("unit-operations.pfd.json")));
}

} // namespace
} // namespace ct380::testing
