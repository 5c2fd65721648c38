// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "properties_fixture.h"

#include "kit/combo_box.h"
#include "kit/command_button.h"
#include "kit/label.h"

namespace ct380 {
namespace {

using testing::kDocProperties;

// Tests how the document properties dialog lets the user choose another case for the diagram. Each
// test queues the answer of the case selection dialog, then calls Start with a script that presses
// buttons on the shown form and copies its state into locals. The checks after Start compare those
// locals with what the host's document holds. The fixture starts with a diagram linked to case 1
// and two named cases, so a choice of 2 is a change and a choice of 1 is not.
class DocumentInfo : public testing::PropertiesTest {
protected:
    DocumentInfo()
    {
        host().LinkActiveDrawing({.caseId = 1});
        host().AddCase(1, "Design case");
        host().AddCase(2, "Turndown");
    }
    std::int32_t DocumentCase() { return host().ActiveDiagram().CaseId(); }
};

TEST_F(DocumentInfo, ChoosingACaseChangesCaptionAndTagAndOkWritesIt)
{
    for (const char* button : {"cmdOK", "cmdCancel"}) {
        SCOPED_TRACE(button);
        // Linked afresh in each pass, because the OK pass leaves the document at case 2 and the
        // Cancel pass must start from 1.
        host().LinkActiveDrawing({.caseId = 1});
        ResetUi();
        host().Dialogs().QueueCaseSelection({2});
        QString caption, tag;
        // Both start as the opposite of what is expected, so a script that did not run would fail
        // the test.
        bool changed = false, enabledAgain = false;
        Start(kDocProperties, [&](frmProperties& form) {
            form.Ctl<CommandButton>("cmdDocSetCase").Press();
            caption = form.Ctl<Label>("lblDocumentCase").Caption();
            tag = form.Ctl<Label>("lblDocumentCase").Tag();
            changed = form.State().InfoChanged;
            enabledAgain = form.Ctl<CommandButton>("cmdDocSetCase").Enabled();
            form.Ctl<CommandButton>(button).Press();
        });
        EXPECT_EQ(caption, "Turndown");
        EXPECT_EQ(tag, "2");
        EXPECT_TRUE(changed);
        EXPECT_TRUE(enabledAgain);
        // The label shows the new case in both passes, but only OK carries it to the document: 2
        // after OK, still 1 after Cancel.
        EXPECT_EQ(DocumentCase(), QString(button) == "cmdOK" ? 2 : 1);
        EXPECT_TRUE(Ended());
    }
    EXPECT_EQ(ReportedProcedures(), QStringList{});
}

TEST_F(DocumentInfo, OnADiagramThatIsNotLinkedAPickedCaseIsShownButNotWrittenAndNothingFails)
{
    host().UnlinkedActiveDrawing({.caseId = 1});
    // Starts at a size code other than the 3 expected below, so that value must come from this
    // dialog.
    drawing().ActiveSimSheet().Setup().AssignCode(28);
    host().Dialogs().QueueCaseSelection({2});
    QString caption;
    Start(kDocProperties, [&](frmProperties& form) {
        form.Ctl<CommandButton>("cmdDocSetCase").Press();
        caption = form.Ctl<Label>("lblDocumentCase").Caption();
        form.Ctl<ComboBox>("cboSheetSize").SetListIndex(3);
        form.Ctl<CommandButton>("cmdOK").Press();
    });
    EXPECT_EQ(caption, "Turndown");
    EXPECT_EQ(DocumentCase(), 1);
    // OK still writes the sheet size, so the case it leaves alone does not stop the other changes.
    EXPECT_EQ(drawing().ActiveSimSheet().Setup().SizeCode(), 3);
    EXPECT_TRUE(Ended());
    EXPECT_EQ(ReportedProcedures(), QStringList{});
}

TEST_F(DocumentInfo, TheSameCaseOrACancelledChoiceChangesNothing)
{
    // The first answer picks the case already set; the empty one is a cancelled dialog.
    const std::vector<std::vector<std::int32_t>> answers{{1}, {}};
    for (const auto& answer : answers) {
        SCOPED_TRACE(answer.size());
        ResetUi();
        host().Dialogs().QueueCaseSelection(answer);
        QString caption, tag;
        // True to begin with, so that the false expected below has to be read from the form.
        bool changed = true;
        Start(kDocProperties, [&](frmProperties& form) {
            form.Ctl<CommandButton>("cmdDocSetCase").Press();
            caption = form.Ctl<Label>("lblDocumentCase").Caption();
            tag = form.Ctl<Label>("lblDocumentCase").Tag();
            changed = form.State().InfoChanged;
            form.Ctl<CommandButton>("cmdOK").Press();
        });
        EXPECT_EQ(caption, "Design case");
        EXPECT_EQ(tag, "1");
        EXPECT_FALSE(changed);
        EXPECT_EQ(DocumentCase(), 1);
    }
    EXPECT_EQ(ReportedProcedures(), QStringList{});
}

TEST_F(DocumentInfo, AnotherCaseAndBackAgainMarksTheTabButWritesNothing)
{
    // The two presses take these in order, going from 1 to 2 and back to 1.
    host().Dialogs().QueueCaseSelection({2});
    host().Dialogs().QueueCaseSelection({1});
    bool changed = false;
    Start(kDocProperties, [&](frmProperties& form) {
        form.Ctl<CommandButton>("cmdDocSetCase").Press();
        form.Ctl<CommandButton>("cmdDocSetCase").Press();
        changed = form.State().InfoChanged;
        form.Ctl<CommandButton>("cmdOK").Press();
    });
    // The flag is set by the first change and not withdrawn when the second restores the old case.
    EXPECT_TRUE(changed);
    EXPECT_EQ(DocumentCase(), 1);
    EXPECT_EQ(ReportedProcedures(), QStringList{});
}

} // namespace
} // namespace ct380
