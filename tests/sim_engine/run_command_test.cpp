// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "engine_fixture.h"

#include "sim/engine/engine_command_numbers.h"
#include "sim/engine/object_clipboard.h"
#include "sim/engine/sim_circle.h"
#include "sim/engine/sim_line.h"
#include "sim/engine/sim_text_box.h"
#include <CT380DUDeveviduze/host/com_error.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace ct380::sim {
namespace {

namespace command = engine_command;

// Runs engine commands by number and checks their effect on a small sheet, the selection, the
// system clipboard, the undo stack, the window's view and the command log. The constructor gives
// each test the same three objects, one of them hidden, and an empty clipboard. Edit commands act
// on the current selection, so most of those tests call Select before RunCommand and then look at
// the sheet by position. The last tests cover numbers and texts that end up in the log.
class RunCommandTest : public testing::EngineFixture {
protected:
    RunCommandTest()
    {
        // The system clipboard outlives a single test, so whatever an earlier test copied must go
        // before a paste is tried on an empty clipboard.
        QGuiApplication::clipboard()->clear();
        // The line, the circle and the hidden line take sheet positions 0, 1 and 2, so the first
        // pasted or cloned object lands at 3. They are added outside a command step and leave
        // nothing to undo.
        line = drawing().Add<SimLine>(geometry::Point2{0, 0}, geometry::Point2{1, 0});
        circle = drawing().Add<SimCircle>(geometry::Point2{2, 2}, 0.5);
        hidden = drawing().Add<SimLine>(geometry::Point2{5, 5}, geometry::Point2{6, 6});
        hidden->SetVisibleFlag(false);
    }

    // Counts hidden objects too, so the sheet starts at 3.
    std::size_t OnSheet() { return sheet().Objects().Size(); }

    void Select(std::vector<std::shared_ptr<SimDrawingObject>> objects)
    {
        drawing().Selection().Select({objects.begin(), objects.end()});
    }

    std::shared_ptr<SimLine> line;
    std::shared_ptr<SimCircle> circle;
    std::shared_ptr<SimLine> hidden;
};

// The hidden line lies on the sheet but must stay out of the selection. Items of the select set
// count from 1, unlike the zero-based positions of the sheet.
TEST_F(RunCommandTest, SelectAllTakesEveryVisibleObjectOfTheSheet)
{
    engine->RunCommand(command::SelectAll);
    const auto selection = drawing().SelectSet();
    ASSERT_EQ(selection->Count(), 2);
    EXPECT_TRUE(selection->Item(1).Is(Ref<DrawingObject>(line)));
    EXPECT_TRUE(selection->Item(2).Is(Ref<DrawingObject>(circle)));
    EXPECT_TRUE(engine->CommandLog().isEmpty());
}

TEST_F(RunCommandTest, DeleteTakesTheSelectionOffTheSheetAndUndoBringsItBack)
{
    Select({line});
    engine->RunCommand(command::Delete);
    EXPECT_EQ(OnSheet(), 2u);
    // The test's own pointer keeps the line alive after it leaves the sheet; a null list marks it
    // as belonging nowhere.
    EXPECT_EQ(line->List(), nullptr);
    EXPECT_EQ(drawing().SelectSet()->Count(), 0);
    engine->RunCommand(command::Undo);
    EXPECT_EQ(OnSheet(), 3u);
    // Undo must put back the same object at its old position 0, not a copy at the end.
    EXPECT_TRUE(sheet().Objects().At(0).get() == line.get());
    // The selection comes back with the object, and the single undo leaves the stack empty, so the
    // deletion was one step.
    EXPECT_EQ(drawing().SelectSet()->Count(), 1);
    EXPECT_FALSE(drawing().UndoStack().CanUndo());
}

// Follows two selected objects from the sheet to the clipboard and back. The pasted ones get new
// ids but keep geometry and style name.
TEST_F(RunCommandTest, CopyAndPasteGoThroughTheSystemClipboard)
{
    line->SetLinearStyle(Ref<LinearStyle>(drawing().FindLinearStyle("Instrument Signal")));
    Select({line, circle});
    engine->RunCommand(command::CopyToClipboard);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->hasFormat(QString::fromLatin1(object_clipboard::ObjectsMimeType)));
    // Besides the object format the clipboard carries plain text, one kind name to a line in the
    // order of selection.
    EXPECT_EQ(data->text(), QStringLiteral("Line\nCircle"));
    EXPECT_EQ(OnSheet(), 3u);

    engine->RunCommand(command::Paste);
    ASSERT_EQ(OnSheet(), 5u);
    const auto& pastedLine = static_cast<SimLine&>(*sheet().Objects().At(3));
    const auto& pastedCircle = static_cast<SimCircle&>(*sheet().Objects().At(4));
    EXPECT_NE(pastedLine.ObjectId(), line->ObjectId());
    EXPECT_EQ(pastedLine.End(), line->End());
    EXPECT_EQ(pastedLine.Style().StyleName(), QStringLiteral("Instrument Signal"));
    EXPECT_EQ(pastedCircle.CircleRadius(), 0.5);
    // The new id must also be registered with the drawing, so that a lookup finds the pasted
    // object itself.
    EXPECT_EQ(drawing().ObjectById(pastedLine.ObjectId()).get(), &pastedLine);
    const auto selection = drawing().SelectSet();
    ASSERT_EQ(selection->Count(), 2);
    EXPECT_EQ(selection->Item(1).get(), &pastedLine);

    // Both pasted objects go with a single undo, which takes the sheet from 5 back to 3.
    engine->RunCommand(command::Undo);
    EXPECT_EQ(OnSheet(), 3u);
}

TEST_F(RunCommandTest, CutCopiesThenDeletes)
{
    Select({circle});
    engine->RunCommand(command::Cut);
    EXPECT_EQ(OnSheet(), 2u);
    engine->RunCommand(command::Paste);
    ASSERT_EQ(OnSheet(), 3u);
    // After the cut the line and the hidden line hold positions 0 and 1, so the pasted circle is
    // at 2. The cut circle is still readable through the fixture's pointer.
    EXPECT_EQ(static_cast<SimCircle&>(*sheet().Objects().At(2)).Centre(), circle->Centre());
}

TEST_F(RunCommandTest, PastingPlainTextMakesATextBox)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("Note"));
    engine->RunCommand(command::Paste);
    ASSERT_EQ(OnSheet(), 4u);
    // A dynamic_cast to a reference throws on the wrong type, so this line also proves that a text
    // box was made.
    const auto& box = dynamic_cast<SimTextBox&>(*sheet().Objects().At(3));
    EXPECT_EQ(box.TextEditor().Content(), QStringLiteral("Note"));
}

TEST_F(RunCommandTest, PastingAnEmptyClipboardDoesNothing)
{
    engine->RunCommand(command::Paste);
    EXPECT_EQ(OnSheet(), 3u);
    // A paste that adds nothing must not leave an empty step on the undo stack.
    EXPECT_FALSE(drawing().UndoStack().CanUndo());
}

// The clone is shifted to the right and down, to a larger x and a smaller y, while an unchanged
// direction shows that it was moved and not turned.
TEST_F(RunCommandTest, CloneDuplicatesBesideTheOriginalsAndSelectsTheClones)
{
    Select({line});
    engine->RunCommand(command::Clone);
    ASSERT_EQ(OnSheet(), 4u);
    const auto& clone = static_cast<SimLine&>(*sheet().Objects().At(3));
    EXPECT_GT(clone.Start().x, line->Start().x);
    EXPECT_LT(clone.Start().y, line->Start().y);
    EXPECT_DOUBLE_EQ(clone.Direction(), line->Direction());
    EXPECT_EQ(drawing().SelectSet()->Item(1).get(), &clone);
}

TEST_F(RunCommandTest, EditCommandsRefuseAReadOnlyDrawing)
{
    Select({line});
    drawing().SetReadOnly(true);
    EXPECT_THROW(engine->RunCommand(command::Delete), ComError);
    // The refusal has to come before the sheet is touched, so all three objects are still there.
    EXPECT_EQ(OnSheet(), 3u);
}

// Zooming works in factors of two. From scale s, one ZoomIn gives 2s, two ZoomOut give s and then
// s / 2, and ZoomPrevious goes back one view to s.
TEST_F(RunCommandTest, ViewCommandsChangeTheWindowsView)
{
    auto& window = drawing().Window();
    const double scale = window.View().pixelsPerMetre;
    const auto repaints = window.RepaintCount();
    engine->RunCommand(command::ZoomIn);
    EXPECT_DOUBLE_EQ(window.View().pixelsPerMetre, scale * 2);
    engine->RunCommand(command::ZoomOut);
    engine->RunCommand(command::ZoomOut);
    EXPECT_DOUBLE_EQ(window.View().pixelsPerMetre, scale / 2);
    engine->RunCommand(command::ZoomPrevious);
    EXPECT_DOUBLE_EQ(window.View().pixelsPerMetre, scale);
    engine->RunCommand(command::Fit);
    // The visible line and the circle together span 0 to 2.5 on both axes, as the circle reaches 2
    // + 0.5, so the centre is 1.25. Counting the hidden line, which ends at 6, would move it to 3.
    EXPECT_NEAR(window.View().centre.x, 1.25, 1e-12);
    EXPECT_NEAR(window.View().centre.y, 1.25, 1e-12);
    EXPECT_GT(window.RepaintCount(), repaints);
    engine->RunCommand(command::Pan);
    EXPECT_EQ(window.Mode(), ViewMode::Pan);
    engine->RunCommand(command::ZoomArea);
    EXPECT_EQ(window.Mode(), ViewMode::ZoomArea);
}

// The history takes all three numbers in order, while the log holds 12049 and 59144 but not -7899.
TEST_F(RunCommandTest, OtherNumbersAreLoggedWithTheirNumber)
{
    engine->RunCommand(12049);
    engine->RunCommand(-7899);
    engine->RunCommand(59144);
    EXPECT_EQ(engine->CommandLog(), (QStringList{QStringLiteral("RunCommand 12049"),
                                                 QStringLiteral("RunCommand 59144")}));
    EXPECT_EQ(engine->CommandHistory(), (std::vector<std::int32_t>{12049, -7899, 59144}));
}

TEST_F(RunCommandTest, StartCommandGoesToTheStarterOrTheLog)
{
    QStringList started;
    // The starter's result decides what follows: true means it took the command, false sends the
    // text to the log. The lambda refers to a local list, so it must not be called after the test
    // body ends.
    engine->SetCommandStarter([&started](const QString& text) {
        started << text;
        return text.startsWith(QStringLiteral("CT380"));
    });
    engine->StartCommand(QStringLiteral("CT380DUDeveviduze.Properties"));
    engine->StartCommand(QStringLiteral("CmdProjFlowDirection.CmdFlowDirection\"OneShot"));
    // Both texts reach the starter, including the one it turns down.
    EXPECT_EQ(started.size(), 2);
    EXPECT_EQ(
        engine->CommandLog(),
        QStringList{QStringLiteral("StartCommand CmdProjFlowDirection.CmdFlowDirection\"OneShot")});
}

} // namespace
} // namespace ct380::sim
