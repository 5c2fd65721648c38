// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "shared_services_fixture.h"

#include "shared/diagram_queries.h"
#include "sim/fault_injection.h"

#include <gtest/gtest.h>

namespace ct380 {
namespace {

// Checks GetCaseName and SelectACase against the simulated host, and the names DocumentStatusName
// gives. The fixture enters two cases; the queries work through a case selector, and the tests
// read back the dialogs shown and the reports made. When the selector fails, a query answers an
// empty string and makes one report. Tests provoke this by putting a server with a failing
// selector into Shared().DBServer before they ask.
constexpr std::int32_t OwnerWindow = 4711;
// Not zero, so that a report with help context 0 shows it was dropped on the way.
constexpr std::int32_t SelectorHelpContext = 77;

// A case selector that fails at once, with an error that carries help of its own.
class FailingCaseSelector final : public CaseSelector {
public:
    [[noreturn]] static void Fail()
    {
        throw ComError(5, QStringLiteral("The case list is locked"),
                       QStringLiteral("CorvaneTevloPFD.Application"), QStringLiteral("cases.hlp"),
                       SelectorHelpContext);
    }
    // Both setters fail, so it does not matter which of them a query calls first.
    void SetDataService(const Ref<ct380::DataService>&) override { Fail(); }
    void SetUsePreselection(bool) override { Fail(); }
};

// Hands out a failing selector on each request.
class ServerWithFailingSelector final : public ICTPFD {
public:
    Ref<CaseSelector> NewCaseSelector() override { return MakeRef<FailingCaseSelector>(); }
};

class CaseQueriesTest : public testing::SharedServicesFixture {
protected:
    CaseQueriesTest()
    {
        // The blanks around the name must be gone from the answer. The ids 2 and 12 share a digit,
        // so matching only part of an id would find the wrong case.
        host().AddCase(2, QStringLiteral("  Design case  "));
        host().AddCase(12, QStringLiteral("Turndown"));
    }

    // Goes through the host and not Shared().DBServer, which some tests replace.
    Ref<DataService> dataService() { return host().DBServer().DataService(); }
    const std::vector<sim::CaseSelectionShown>& selections()
    {
        return host().Dialogs().CaseSelections();
    }
};

TEST_F(CaseQueriesTest, TheCaseNameIsFoundByTheTrimmedId)
{
    // Blanks around the id are ignored, but the rest is compared as text: "02" does not find case
    // 2. An id that is not found gives an empty name and no report.
    const struct {
        const char* id;
        const char* name;
    } cases[] = {{"2", "Design case"},
                 {" 2", "Design case"},
                 {"2  ", "Design case"},
                 {"12", "Turndown"},
                 {"3", ""},
                 {"02", ""},
                 {" ", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(GetCaseName(QString::fromLatin1(c.id), dataService()),
                  QString::fromLatin1(c.name));
    }
    EXPECT_TRUE(reports().empty());
}

TEST_F(CaseQueriesTest, AnEmptyCaseIdAsksNobody)
{
    // Fetched before the counter is reset, so that only calls made by GetCaseName itself are
    // counted.
    const Ref<DataService> service = dataService();
    sim::FaultInjector::Reset();
    EXPECT_EQ(GetCaseName(QString(), service), QString());
    EXPECT_EQ(sim::FaultInjector::Calls(), 0);
}

TEST_F(CaseQueriesTest, ACaseNameFailureIsReportedWithoutItsHelpContext)
{
    Shared().DBServer = MakeRef<ServerWithFailingSelector>();
    EXPECT_EQ(GetCaseName(QStringLiteral("2"), dataService()), QString());
    ASSERT_EQ(reports().size(), 1u);
    EXPECT_EQ(reports()[0].procedure, QStringLiteral("GetCaseName"));
    EXPECT_EQ(reports()[0].number, 5);
    // The selector's own source is kept here, whereas SelectACase puts its own name in its place.
    EXPECT_EQ(reports()[0].source, QStringLiteral("CorvaneTevloPFD.Application"));
    EXPECT_EQ(reports()[0].helpContext, 0);
}

TEST_F(CaseQueriesTest, ANumericPreselectionIsOffered)
{
    for (const char* preselection : {"7", " 7 "}) {
        SCOPED_TRACE(preselection);
        // The answer has to be queued before the call that shows the dialog. It differs from the
        // preselected 7, so the result can only come from the choice made.
        host().Dialogs().QueueCaseSelection({12});
        EXPECT_EQ(SelectACase(dataService(), QString::fromLatin1(preselection), OwnerWindow),
                  QStringLiteral("12"));
        ASSERT_FALSE(selections().empty());
        EXPECT_TRUE(selections().back().usePreselection);
        EXPECT_EQ(selections().back().preselectedCase, 7);
        EXPECT_EQ(selections().back().selectionOption, 0);
        EXPECT_EQ(selections().back().ownerWindow, OwnerWindow);
    }
    EXPECT_TRUE(reports().empty());
}

TEST_F(CaseQueriesTest, AnyOtherPreselectionRunsTheSelectionWithoutOne)
{
    // "7x" is not a number as a whole, and 99999999999 is beyond 32 bits. Neither is an error: the
    // dialog still runs and nothing is reported.
    for (const char* preselection : {"", "  ", "Design", "7x", "99999999999"}) {
        SCOPED_TRACE(preselection);
        host().Dialogs().QueueCaseSelection({2});
        EXPECT_EQ(SelectACase(dataService(), QString::fromLatin1(preselection), OwnerWindow),
                  QStringLiteral("2"));
        ASSERT_FALSE(selections().empty());
        EXPECT_FALSE(selections().back().usePreselection);
    }
    EXPECT_TRUE(reports().empty());
}

TEST_F(CaseQueriesTest, TheFirstChosenCaseIsTheAnswerAndCancellingGivesNone)
{
    host().Dialogs().QueueCaseSelection({12, 2});
    EXPECT_EQ(SelectACase(dataService(), QString(), OwnerWindow), QStringLiteral("12"));
    // An empty selection stands for cancelling. The answer is then empty too, and not the
    // preselected "2".
    host().Dialogs().QueueCaseSelection({});
    EXPECT_EQ(SelectACase(dataService(), QStringLiteral("2"), OwnerWindow), QString());
    EXPECT_EQ(selections().size(), 2u);
    EXPECT_TRUE(reports().empty());
}

TEST_F(CaseQueriesTest, ASelectionFailureIsReportedUnderItsOwnName)
{
    Shared().DBServer = MakeRef<ServerWithFailingSelector>();
    // The preselection is numeric, yet the answer is empty: a failure does not fall back to it.
    EXPECT_EQ(SelectACase(dataService(), QStringLiteral("7"), OwnerWindow), QString());
    ASSERT_EQ(reports().size(), 1u);
    EXPECT_EQ(reports()[0].procedure, QStringLiteral("SelectACase"));
    EXPECT_EQ(reports()[0].source, QStringLiteral("SelectACase"));
    EXPECT_EQ(reports()[0].number, 5);
    EXPECT_EQ(reports()[0].description, QStringLiteral("The case list is locked"));
    EXPECT_EQ(reports()[0].helpContext, 0);
}

TEST(DocumentStatusNameTest, NamesTheThreeLaterStatesAndCallsEverythingElseCurrent)
{
    // Only 2, 3 and 4 have names of their own; zero, a negative and a larger number share the name
    // of 1.
    const struct {
        std::int32_t value;
        const char* name;
    } cases[] = {{2, "Submitted"}, {3, "Checked"}, {4, "Issued"},  {1, "Current"},
                 {0, "Current"},   {9, "Current"}, {-1, "Current"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(DocumentStatusName(c.value), QString::fromLatin1(c.name));
    }
}

} // namespace
} // namespace ct380
