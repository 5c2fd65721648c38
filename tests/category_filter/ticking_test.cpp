// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "category_filter_fixture.h"

#include <CT380DUDeveviduze/kit/msg_box_style.h>

namespace ct380 {
namespace {

using testing::ButtonStates;
using testing::CategoryDialog;

// Drives the ticks and buttons of an open category dialog and checks which buttons each action
// leaves showing. The constructor puts three visible categories on the host before a dialog
// starts, so the list opens with every row ticked. Start is given a script that works the dialog
// and leaves it with Exit, and the messages, sent filters and reports are checked once Start
// returns.
class Ticking : public testing::CategoryFilterTest {
protected:
    Ticking()
    {
        host().AddCategory(QStringLiteral("Default"));
        host().AddCategory(QStringLiteral("Valves"));
        host().AddCategory(QStringLiteral("Pumps"));
    }
};

constexpr ButtonStates kExitShowing{};
constexpr ButtonStates kApplyShowing{
    .exitVisible = false, .exitEnabled = false, .applyVisible = true, .applyEnabled = true};
// After Apply or Defaults the buttons are as at the start, except that Cancel is disabled.
constexpr ButtonStates kApplied{.cancelEnabled = false};

TEST_F(Ticking, UntickingDefaultIsRefused)
{
    ButtonStates states;
    bool ticked = false;
    Start([&](CategoryDialog& dialog) {
        dialog.SetTicked(QStringLiteral("Default"), false);
        // Read back inside the same script, after the message was answered, so a refusal that left
        // the row unticked would show.
        ticked = dialog.Item(QStringLiteral("Default"))->Checked();
        states = dialog.States();
        dialog.Exit().Press();
    });
    ASSERT_EQ(ui().Messages().size(), 1u);
    EXPECT_EQ(ui().Messages()[0].prompt, QStringLiteral("You cannot hide the Default category."));
    EXPECT_EQ(ui().Messages()[0].title, QStringLiteral("Information"));
    EXPECT_EQ(ui().Messages()[0].style, msg_box::OkOnly) << "an OK button and no icon";
    EXPECT_TRUE(ticked) << "ticked again";
    EXPECT_EQ(states, kExitShowing) << "nothing else changes";
    EXPECT_TRUE(Finished()) << "Exit still ends the command";
    EXPECT_TRUE(SentFilters().empty());
    EXPECT_TRUE(reports().empty());
}

TEST_F(Ticking, TheButtonsFollowEachAction)
{
    struct Step {
        const char* what;
        std::function<void(CategoryDialog&)> act;
        ButtonStates expected;
    };
    // The steps run in order on one dialog, each from the state the last one left. Ticking Valves
    // again restores its first tick, yet Apply keeps showing: the buttons follow the fact of a
    // change and not a comparison with the diagram. The refused untick of Default likewise leaves
    // kApplied as it was.
    const Step steps[] = {
        {"at start, the list filled with ticks", [](CategoryDialog&) {}, kExitShowing},
        {"unticking a category",
         [](CategoryDialog& d) { d.SetTicked(QStringLiteral("Valves"), false); }, kApplyShowing},
        {"ticking it again", [](CategoryDialog& d) { d.SetTicked(QStringLiteral("Valves"), true); },
         kApplyShowing},
        {"Apply", [](CategoryDialog& d) { d.Apply().Press(); }, kApplied},
        {"a tick after Apply",
         [](CategoryDialog& d) { d.SetTicked(QStringLiteral("Pumps"), false); }, kApplyShowing},
        {"Defaults", [](CategoryDialog& d) { d.Defaults().Press(); }, kApplied},
        {"unticking Default after Defaults",
         [](CategoryDialog& d) { d.SetTicked(QStringLiteral("Default"), false); }, kApplied},
    };
    Start([&](CategoryDialog& dialog) {
        for (const Step& step : steps) {
            SCOPED_TRACE(step.what);
            step.act(dialog);
            EXPECT_EQ(dialog.States(), step.expected);
        }
        dialog.Exit().Press();
    });
    EXPECT_TRUE(Finished());
    EXPECT_TRUE(reports().empty());
}

} // namespace
} // namespace ct380
