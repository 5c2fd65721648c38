// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "host_fixture.h"

#include "sim/host/sim_case_selector.h"
#include "sim/host/sim_host_errors.h"

namespace ct380 {
namespace {

using testing::ErrorOf;
using testing::RaisesComError;

// Tests the host's case selector, error display and diagram opening without a user. Answers come
// from a queue or from callbacks set through host(), and the host records what it was asked to
// show or open, which the tests read back. A selector needs a data service before it can list
// cases, so NewSelector() sets one. The constructor registers cases 3 and 8, whose ids differ from
// their list positions, so a mix-up of index and id shows.
class HostDialogs : public testing::HostFixture {
protected:
    HostDialogs()
    {
        host().AddCase(3, QStringLiteral("Design"));
        host().AddCase(8, QStringLiteral("Turndown"));
    }
    Ref<CaseSelector> NewSelector()
    {
        auto selector = server().NewCaseSelector();
        selector->SetDataService(server().DataService());
        return selector;
    }
};

TEST_F(HostDialogs, TheCaseSelectorListsTheDatabasesCases)
{
    auto selector = NewSelector();
    ASSERT_EQ(selector->CaseCount(), 2);
    EXPECT_EQ(selector->CaseId(1), 3);
    EXPECT_EQ(selector->CaseName(1), QStringLiteral("Design"));
    EXPECT_EQ(selector->CaseId(2), 8);
    EXPECT_EQ(selector->CaseName(2), QStringLiteral("Turndown"));
    // Indexes run from 1 to CaseCount(). With two cases, 0 and 3 are the nearest values outside
    // the range on either side.
    for (const std::int32_t index : {0, 3})
        EXPECT_THAT([&] { selector->CaseId(index); },
                    RaisesComError(error_number::SubscriptOutOfRange));
}

TEST_F(HostDialogs, TheCaseSelectorNeedsADataServiceFirst)
{
    // The selector is taken straight from the server because NewSelector() would already give it a
    // data service.
    auto selector = server().NewCaseSelector();
    EXPECT_THAT([&] { selector->CaseCount(); }, RaisesComError(sim::host_error::NoDataService));
}

TEST_F(HostDialogs, ASelectionIsAnsweredFromTheScriptAndRecorded)
{
    // Queued answers are used in order, one for each ShowSelection. The first picks case 8 and the
    // second, being empty, counts as a cancel.
    host().Dialogs().QueueCaseSelection({8});
    host().Dialogs().QueueCaseSelection({});
    auto selector = NewSelector();
    selector->SetUsePreselection(true);
    selector->SetPreselectedCase(3);
    selector->SetSelectionOption(0);
    std::int32_t result = -1;
    selector->ShowSelection(server().DataService(), 77, result);
    EXPECT_EQ(result, sim::SimCaseSelector::ResultChosen);
    ASSERT_EQ(selector->SelectedCount(), 1);
    // Case 3 was preselected, but the answer comes from the queue, so the result is 8.
    EXPECT_EQ(selector->SelectedCase(1), 8);

    selector->ShowSelection(server().DataService(), 77, result);
    EXPECT_EQ(result, sim::SimCaseSelector::ResultCancelled);
    // Cancelling clears what the same selector held from the previous selection, so the count
    // drops from 1 to 0 and no old choice is left behind.
    EXPECT_EQ(selector->SelectedCount(), 0);

    // With the script used up and no chooser, the user cancels.
    selector->ShowSelection(server().DataService(), 77, result);
    EXPECT_EQ(selector->SelectedCount(), 0);

    const auto& shown = host().Dialogs().CaseSelections();
    // All three selections are recorded, the cancelled ones included.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_TRUE(shown[0].usePreselection);
    EXPECT_EQ(shown[0].preselectedCase, 3);
    EXPECT_EQ(shown[0].ownerWindow, 77);
    EXPECT_EQ(shown[0].cases.size(), 2u);
}

TEST_F(HostDialogs, AChooserAnswersWhenNothingIsQueued)
{
    // The chooser gets the same record that is kept for the tests and returns the chosen ids. The
    // last listed case is 8, which becomes the first selected one.
    host().Dialogs().SetCaseChooser([](const sim::CaseSelectionShown& shown) {
        return std::vector<std::int32_t>{shown.cases.back().id};
    });
    auto selector = NewSelector();
    std::int32_t result = 0;
    selector->ShowSelection(server().DataService(), 0, result);
    EXPECT_EQ(selector->SelectedCase(1), 8);
}

TEST_F(HostDialogs, TheErrorDisplayRecordsWhatItShowed)
{
    std::vector<QString> presented;
    // The presenter is called in addition to the recording, so one ShowError leaves an entry in
    // both lists. It holds a reference to the local vector, which must outlive any further error
    // shown.
    host().Dialogs().SetErrorPresenter(
        [&](const sim::ErrorShown& shown) { presented.push_back(shown.message); });
    server().NewErrorDisplay()->ShowError(QStringLiteral("detail"), QStringLiteral("message"),
                                          std::nullopt, 0);
    ASSERT_EQ(host().Dialogs().Errors().size(), 1u);
    const auto& shown = host().Dialogs().Errors().front();
    EXPECT_EQ(shown.detail, QStringLiteral("detail"));
    EXPECT_EQ(shown.message, QStringLiteral("message"));
    // A title that was not given stays absent in the record and is not turned into an empty
    // string.
    EXPECT_FALSE(shown.title.has_value());
    EXPECT_EQ(shown.options, 0);
    EXPECT_EQ(presented, std::vector<QString>{QStringLiteral("message")});
}

TEST_F(HostDialogs, OpenDiagramHandsTheIdentifierAndModeToTheOpener)
{
    QString opened;
    std::int32_t openedMode = -1;
    // The opener's return value decides the outcome: false makes OpenDiagram raise
    // OpenDiagramFailed.
    host().UIServices().SetDiagramOpener([&](const QString& identifier, std::int32_t mode) {
        opened = identifier;
        openedMode = mode;
        return identifier == QStringLiteral("DGM 200");
    });
    auto services = server().UIServices();
    // Identifier and mode arrive as one string, split at the last space because the identifier may
    // contain spaces itself. Here "DGM 200 1" gives "DGM 200" and mode 1, where a split at the
    // first space would give "DGM".
    services->OpenDiagram(QStringLiteral("DGM 200 1"));
    EXPECT_EQ(opened, QStringLiteral("DGM 200"));
    EXPECT_EQ(openedMode, 1);

    const ComError error = ErrorOf([&] { services->OpenDiagram(QStringLiteral("DGM-999 1")); });
    EXPECT_EQ(error.Number(), sim::host_error::OpenDiagramFailed);
    EXPECT_EQ(error.Description(),
              QStringLiteral("There is no diagram with the identifier \"DGM-999\" in this "
                             "folder."));
    // Requests are kept in order and unsplit, including the one that failed.
    EXPECT_EQ(host().UIServices().OpenRequests(),
              QStringList({QStringLiteral("DGM 200 1"), QStringLiteral("DGM-999 1")}));
}

} // namespace
} // namespace ct380
