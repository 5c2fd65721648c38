// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "category_filter_fixture.h"

#include "kit/mouse_pointer.h"
#include "shared/data_service_names.h"
#include "sim/host/sim_category.h"
#include "sim/host/sim_diagram.h"

namespace ct380 {
namespace {

using testing::ButtonStates;
using testing::CategoryDialog;

// Presses Apply in the category filter dialog and checks both ends of the result: the request in
// the sim database's call log, and what the host's categories and drawing items then show.
// UntickAndApply covers the plain path of open, untick, apply and exit, and the assertions follow
// once that modal run is over. Tests that must look at the dialog while it is open pass their own
// script to Start and copy what they need into locals, because the dialog exists only while the
// script runs.
class Apply : public testing::CategoryFilterTest {
protected:
    bool VisibleInHost(const QString& name)
    {
        // The look-up result is used without a check, so the name must be a category of the active
        // diagram.
        return host().ActiveDiagram().FindCategory(name)->IsVisible();
    }
    // Unticks the names in the order given, applies, and exits.
    void UntickAndApply(const QStringList& names)
    {
        // The script has run by the time Start returns, so it can capture names by reference.
        Start([&](CategoryDialog& dialog) {
            for (const QString& name : names)
                dialog.SetTicked(name, false);
            dialog.Apply().Press();
            dialog.Exit().Press();
        });
    }
};

// The parameter is the order in which the same three names are unticked.
class UntickingOrder : public Apply, public ::testing::WithParamInterface<QStringList> {};

TEST_P(UntickingOrder, HiddenNamesAreSentInListOrder)
{
    // Added in neither list order nor code-point order, so a result built from the host's own
    // order would read Valves;alpha;Pumps.
    for (const char* name : {"Valves", "Default", "alpha", "Zinc", "Pumps"})
        host().AddCategory(QString::fromLatin1(name));
    UntickAndApply(GetParam());

    const auto sent = SentFilters();
    ASSERT_EQ(sent.size(), 1u);
    // The order ignores case: comparing code points would put lowercase alpha last and give
    // Pumps;Valves;alpha. The three parameters are the host's order, the code-point order and the
    // list order, so an echo of the unticking order would fail for two of them.
    EXPECT_EQ(sent[0].filtered, QStringLiteral("alpha;Pumps;Valves"));
    EXPECT_EQ(host().ActiveDiagram().FilteredCategoriesText(),
              QStringLiteral("alpha;Pumps;Valves"));
    for (const char* name : {"alpha", "Pumps", "Valves"})
        EXPECT_FALSE(VisibleInHost(QString::fromLatin1(name))) << name;
    for (const char* name : {"Default", "Zinc"})
        EXPECT_TRUE(VisibleInHost(QString::fromLatin1(name))) << name;
    EXPECT_TRUE(reports().empty());
}

// The generator joins each list with underscores, giving names such as Valves_alpha_Pumps.
// GoogleTest needs these names to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(AnyOrder, UntickingOrder,
                         ::testing::Values(QStringList{"Valves", "alpha", "Pumps"},
                                           QStringList{"Pumps", "Valves", "alpha"},
                                           QStringList{"alpha", "Pumps", "Valves"}),
                         [](const auto& info) { return info.param.join(u'_').toStdString(); });

TEST_F(Apply, WithEveryCategoryTickedTheFilterIsEmpty)
{
    // Valves starts hidden, so ticking it is a real change and its visibility at the end comes
    // from the command.
    host().AddCategory(QStringLiteral("Valves"), false);
    host().AddCategory(QStringLiteral("Pumps"));
    Start([&](CategoryDialog& dialog) {
        dialog.SetTicked(QStringLiteral("Valves"), true);
        dialog.Apply().Press();
        dialog.Exit().Press();
    });
    const auto sent = SentFilters();
    ASSERT_EQ(sent.size(), 1u);
    // A missing attribute would leave the filtered text just as empty, so its presence is checked
    // separately.
    EXPECT_TRUE(sent[0].filteredPresent);
    EXPECT_EQ(sent[0].filtered, QString());
    EXPECT_TRUE(VisibleInHost(QStringLiteral("Valves")));
}

TEST_F(Apply, OneRequestIsBuiltForTheDiagramAndSentWithoutATransaction)
{
    host().AddCategory(QStringLiteral("Valves"));
    UntickAndApply({QStringLiteral("Valves")});

    const auto& log = host().Database().CallLog();
    // The whole log is counted, not just the filter calls, so a separate call to open or close a
    // transaction would fail here.
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].component, data_service::Component);
    EXPECT_EQ(log[0].method, QStringLiteral("DwgAppDiagram::SetFilteredCategories"));
    const auto sent = SentFilters();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].root, QStringLiteral("FilteredCategories"));
    EXPECT_EQ(sent[0].elements, 1);
    EXPECT_EQ(sent[0].attributeNames, QStringList({"DiagramId", "Filtered"}));
    EXPECT_EQ(sent[0].diagramId, QStringLiteral("DGM-7"));
    // SentFilter starts callOption and commit as true, so a false here was copied from the
    // recorded call.
    EXPECT_FALSE(sent[0].callOption);
    EXPECT_FALSE(sent[0].commit);
    EXPECT_EQ(sent[0].error, QString()) << "the service took it";
}

TEST_F(Apply, TheDrawingHidesTheItemsOfAnUntickedCategoryAndRepaints)
{
    const Ref<DrawingObject> valve = AddItem(QStringLiteral("Valves"));
    const Ref<DrawingObject> pump = AddItem(QStringLiteral("Pumps"));
    auto& window = host().Engine().ActiveSimDrawing().Window();
    // Only repaints from here on count, whatever setting up the items caused.
    const std::int64_t repaintsBefore = window.RepaintCount();
    std::vector<std::int16_t> pointerAtRepaint;
    std::vector<bool> valveShownAtRepaint;
    // Samples the state at the moment of each repaint. Because the samples are collected in
    // vectors, the comparisons below also fail if there is a second repaint.
    window.SetRepaintListener([&] {
        pointerAtRepaint.push_back(ui().MousePointer());
        valveShownAtRepaint.push_back(host().IsShown(*valve));
    });
    ASSERT_TRUE(host().IsShown(*valve));

    UntickAndApply({QStringLiteral("Valves")});
    // The listener holds references to locals of this test, while the window belongs to the
    // fixture's host and outlives them.
    window.SetRepaintListener({});

    EXPECT_FALSE(host().IsShown(*valve));
    EXPECT_TRUE(host().IsShown(*pump));
    EXPECT_EQ(window.RepaintCount(), repaintsBefore + 1);
    EXPECT_EQ(pointerAtRepaint, std::vector<std::int16_t>{mouse_pointer::Hourglass});
    EXPECT_EQ(valveShownAtRepaint, std::vector<bool>{false}) << "repainted after the change";
    EXPECT_EQ(ui().MousePointerHistory(),
              (std::vector<std::int16_t>{mouse_pointer::Hourglass, mouse_pointer::Default}));
}

TEST_F(Apply, NamesWithSeparatorsAndMarkupReachTheServiceAsTheyAre)
{
    const QString markup = QStringLiteral("a\"b <c> & d's");
    const QString separated = QStringLiteral("x;y");
    host().AddCategory(markup);
    host().AddCategory(separated);
    host().AddCategory(QStringLiteral("Plain"));
    // Unticked in reverse of the list order, so the expected text again shows sorting: the markup
    // name starts with a, the other with x.
    UntickAndApply({separated, markup});

    const auto sent = SentFilters();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].elements, 1) << "the markup stays inside the attribute";
    // The semicolon inside x;y is not escaped, so the text has two semicolons for two names. The
    // XML escapes are already undone, since the fixture reads the value through a parser.
    EXPECT_EQ(sent[0].filtered, markup + QStringLiteral(";") + separated);
    EXPECT_EQ(sent[0].error, QString());
    EXPECT_TRUE(reports().empty());
}

// XML 1.0 allows a tab but has no way to write U+0007, not even as a character reference. The name
// does no harm while its category stays ticked, because only unticked names are sent.
TEST_F(Apply, ANameXmlCannotCarryIsReportedAndNothingIsSent)
{
    const QString tabbed = QStringLiteral("Tab\there");
    host().AddCategory(QStringLiteral("Bell\x07"));
    host().AddCategory(tabbed);
    UntickAndApply({tabbed});
    ASSERT_EQ(SentFilters().size(), 1u);
    EXPECT_EQ(SentFilters()[0].filtered, tabbed) << "a tab is carried as it is";

    // The log keeps the first run's request, so it is emptied to let the next check speak for the
    // second run alone.
    host().Database().ClearCallLog();
    UntickAndApply({QStringLiteral("Bell\x07")});
    EXPECT_TRUE(host().Database().CallLog().empty());
    ASSERT_EQ(reports().size(), 1u);
    EXPECT_EQ(reports()[0].procedure, QStringLiteral("CatagoryVisibility:ApplyDisplayChanges"));
    // Positions count from one: Bell takes 1 to 4, so the control character is at 5. The tabbed
    // name is still hidden from the first run but sorts later, so it does not move that position.
    EXPECT_EQ(reports()[0].description,
              QStringLiteral("The Filtered cannot be sent to the data service: its character "
                             "U+0007 at position 5 cannot be written in XML."));
}

TEST_F(Apply, CategoriesWhoseNamesDifferOnlyInCaseAreKeptApart)
{
    const Ref<DrawingObject> upper = AddItem(QStringLiteral("Valves"));
    const Ref<DrawingObject> lower = AddItem(QStringLiteral("valves"));
    QStringList texts;
    Start([&](CategoryDialog& dialog) {
        // Read inside the script, because the list goes with the dialog.
        texts = dialog.Texts();
        dialog.SetTicked(QStringLiteral("valves"), false);
        dialog.Apply().Press();
        dialog.Exit().Press();
    });
    EXPECT_EQ(texts, QStringList({"Valves", "valves"}));
    ASSERT_EQ(SentFilters().size(), 1u);
    EXPECT_EQ(SentFilters()[0].filtered, QStringLiteral("valves"));
    EXPECT_TRUE(host().IsShown(*upper));
    EXPECT_FALSE(host().IsShown(*lower));
    EXPECT_TRUE(ui().Messages().empty()) << "two names, not one name twice";
    EXPECT_TRUE(reports().empty());
}

TEST_F(Apply, AFailedRequestIsReportedAndLeavesCancelEnabled)
{
    host().AddCategory(QStringLiteral("Valves"));
    host().AddCategory(QStringLiteral("Pumps"));
    ButtonStates states;
    bool valvesVisible = true;
    Start([&](CategoryDialog& dialog) {
        dialog.SetTicked(QStringLiteral("Valves"), false);
        // The category objects stay with the command; the diagram they belong to goes.
        auto& diagram = host().ActiveDiagram();
        // Fetched before Close, so that the category can still be read afterwards without going
        // through the closed diagram.
        const auto valves = diagram.FindCategory(QStringLiteral("Valves"));
        diagram.Close();
        dialog.Apply().Press();
        states = dialog.States();
        valvesVisible = valves->IsVisible();
        dialog.Exit().Press();
    });
    ASSERT_EQ(reports().size(), 1u);
    EXPECT_EQ(reports()[0].procedure, QStringLiteral("CatagoryVisibility:ApplyDisplayChanges"));
    // Visibility is written before the request is made, and the failure does not roll it back.
    EXPECT_FALSE(valvesVisible) << "categories already written stay written";
    EXPECT_EQ(states, ButtonStates{}) << "Exit is back and Cancel stays enabled";
    EXPECT_TRUE(Finished());
    // The pointer returns to its default on the failing path too.
    EXPECT_EQ(ui().MousePointerHistory(),
              (std::vector<std::int16_t>{mouse_pointer::Hourglass, mouse_pointer::Default}));
}

} // namespace
} // namespace ct380
