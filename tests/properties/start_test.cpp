// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "properties_fixture.h"

#include "kit/command_button.h"
#include "kit/label.h"
#include "kit/text_box.h"
#include <CT380DUDeveviduze/kit/msg_box_style.h>

namespace ct380 {
namespace {

using testing::kDocProperties;
using testing::kProperties;
using testing::ShownFrames;
using testing::TabCaptions;

// Checks what the command does at its start: the tabs and document information it fills in, and
// the selections it turns away. Tests that expect a dialog copy the shown texts out in the script,
// cancel, and compare after Start returns. Tests that expect a refusal call Start without a script
// and look for one message and no modal run. ResetUi before a round in a loop keeps its messages
// apart from those of the round before.
class PropertiesStart : public testing::PropertiesTest {};

TEST_F(PropertiesStart, DocumentModeShowsTheDocumentTabsAndItsInformation)
{
    host().LinkActiveDrawing({.name = "Crude Unit", .revisionStatus = "3", .caseId = 7});
    // The document refers to its case by number. The label must show the name found for 7 and keep
    // the number itself in its Tag.
    host().AddCase(7, "Winter");
    QStringList tabs;
    QStringList frames;
    QString name, revision, documentCase, caseTag, caption;
    Start(kDocProperties, [&](frmProperties& form) {
        tabs = TabCaptions(form.Ctl<TabStrip>("tabMain"));
        frames = ShownFrames(form);
        name = form.Ctl<TextBox>("txtName").Text();
        revision = form.Ctl<Label>("lblRevision").Caption();
        documentCase = form.Ctl<Label>("lblDocumentCase").Caption();
        caseTag = form.Ctl<Label>("lblDocumentCase").Tag();
        caption = form.Caption();
        form.Ctl<CommandButton>("cmdCancel").Press();
    });
    EXPECT_EQ(tabs, QStringList({"&Information", "&Sheet Size", "Wi&ndow Size"}));
    // Only the information page is up, because the script reads the frames without selecting a tab
    // first.
    EXPECT_EQ(frames, QStringList{"picInfoDoc"});
    EXPECT_EQ(name, "Crude Unit");
    // The status "3" given above is shown as its word, not as the number.
    EXPECT_EQ(revision, "Checked");
    EXPECT_EQ(documentCase, "Winter");
    EXPECT_EQ(caseTag, "7");
    EXPECT_EQ(caption, "Properties");
    EXPECT_TRUE(Ended());
    EXPECT_TRUE(reports().empty());
}

// Spaces around a number do not matter, and 3.4 rounds to 3, "Checked". A half goes to the even
// neighbour, so 2.5 gives 2, "Submitted", and not 3. Text that is no number, and a number as large
// as 1e12, shows "Current".
TEST_F(PropertiesStart, ARevisionStatusIsItsNumberRoundedAndAnyOtherTextIsCurrent)
{
    const struct {
        const char* status;
        const char* shown;
    } cases[] = {{"2", "Submitted"}, {" 4 ", "Issued"},    {"2.0", "Submitted"},
                 {"3.4", "Checked"}, {"2.5", "Submitted"}, {"", "Current"},
                 {"A", "Current"},   {"abc", "Current"},   {"1e12", "Current"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        // Linked again in each round, before Start, since the status is read when the dialog
        // opens.
        host().LinkActiveDrawing({.revisionStatus = c.status});
        ResetUi();
        QString revision;
        Start(kDocProperties, [&](frmProperties& form) {
            revision = form.Ctl<Label>("lblRevision").Caption();
            form.Ctl<CommandButton>("cmdCancel").Press();
        });
        EXPECT_EQ(revision, c.shown);
        EXPECT_TRUE(Ended());
    }
    // Text that cannot be read as a status is a normal case, so it must not leave an error report
    // either.
    EXPECT_EQ(ReportedProcedures(), QStringList{});
}

// Selecting nothing and selecting two objects lead to the same message, title and style.
TEST_F(PropertiesStart, ObjectModeWantsExactlyOneObjectSelected)
{
    const auto circle = drawing().Add<sim::SimCircle>(sim::geometry::Point2{0.1, 0.1}, 0.02);
    const auto line =
        drawing().Add<sim::SimLine>(sim::geometry::Point2{0, 0}, sim::geometry::Point2{0.1, 0});
    const std::vector<std::vector<Ref<DrawingObject>>> selections{{}, {circle, line}};
    for (const auto& selection : selections) {
        SCOPED_TRACE(selection.size());
        // Clears the earlier round's message, so that exactly one can be expected in both rounds.
        ResetUi();
        drawing().Selection().Select(selection);
        // No script is given, as the dialog must not come up. The command has to end by itself
        // after the message.
        Start(kProperties);
        ASSERT_EQ(ui().Messages().size(), 1u);
        EXPECT_EQ(ui().Messages()[0].prompt, "Please select one object to view properties.");
        EXPECT_EQ(ui().Messages()[0].title, "Error - Multiple Objects Selected");
        EXPECT_EQ(ui().Messages()[0].style, msg_box::OkOnly | msg_box::Exclamation);
        EXPECT_TRUE(ui().ModalRuns().empty());
        EXPECT_TRUE(Ended());
    }
}

// The circle is given no proxy, so there is nothing it represents. Exactly one object is selected,
// which rules out the message about the selection.
TEST_F(PropertiesStart, AnObjectWithoutRepresentedObjectOnALinkedDiagramHasNoProperties)
{
    drawing().Selection().Select(
        {drawing().Add<sim::SimCircle>(sim::geometry::Point2{0.1, 0.1}, 0.02)});
    Start(kProperties);
    ASSERT_EQ(ui().Messages().size(), 1u);
    EXPECT_EQ(ui().Messages()[0].prompt, "No Properties available for object.");
    EXPECT_EQ(ui().Messages()[0].title, "");
    EXPECT_EQ(ui().Messages()[0].style, msg_box::OkOnly);
    EXPECT_TRUE(ui().ModalRuns().empty());
    EXPECT_TRUE(Ended());
}

} // namespace
} // namespace ct380
