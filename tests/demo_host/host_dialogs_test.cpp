// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "support/sim_fixture.h"

#include "pfd-host/case_chooser_dialog.h"
#include "pfd-host/host_dialogs.h"

#include <QListWidget>
#include <QMessageBox>

namespace ct380::testing {
namespace {

// Checks the case chooser, first built directly and read through Chosen(), then reached through
// the host's own Dialogs(). For the second way a callback is installed that receives the finished
// dialog, works its widgets and returns the result code, so no user is needed. The sample cases
// are numbered 1, 2 and 7 in rows 0, 1 and 2, which keeps a row from being mistaken for a case
// number.
constexpr std::int32_t SingleCase = 0;
constexpr std::int32_t SeveralCases = 1;

sim::CaseSelectionShown Selection(std::int32_t option, bool usePreselection = false,
                                  std::int32_t preselected = 0)
{
    sim::CaseSelectionShown shown;
    shown.selectionOption = option;
    shown.usePreselection = usePreselection;
    shown.preselectedCase = preselected;
    shown.cases = {{1, QStringLiteral("Design")},
                   {2, QStringLiteral("Winter operation")},
                   {7, QStringLiteral("Start-up")}};
    return shown;
}

// Takes row indexes, not case numbers. A missing list ends only this helper, as ASSERT_NE returns
// from the function it stands in; the calling test runs on.
void SelectRows(QDialog& dialog, std::initializer_list<int> rows)
{
    auto* list = dialog.findChild<QListWidget*>();
    ASSERT_NE(list, nullptr);
    for (const int row : rows)
        list->item(row)->setSelected(true);
}

using HostDialogsTest = SimFixture;

TEST_F(HostDialogsTest, TheCaseChooserOffersThePreselectedCase)
{
    pfd::CaseChooserDialog dialog(Selection(SingleCase, true, 7));
    EXPECT_EQ(dialog.Chosen(), std::vector<std::int32_t>{7});
    // The same case number with the flag off: the flag decides, not the number.
    pfd::CaseChooserDialog withoutPreselection(Selection(SingleCase, false, 7));
    EXPECT_TRUE(withoutPreselection.Chosen().empty());
}

TEST_F(HostDialogsTest, TheCaseChooserTakesOneCaseOrSeveralAsTheOptionSays)
{
    pfd::CaseChooserDialog single(Selection(SingleCase));
    // Row 2 is selected after row 0, yet one case must remain; which of the two it is stays
    // unchecked.
    SelectRows(single, {0, 2});
    EXPECT_EQ(single.Chosen().size(), 1u);
    pfd::CaseChooserDialog several(Selection(SeveralCases));
    SelectRows(several, {0, 2});
    EXPECT_EQ(several.Chosen(), (std::vector<std::int32_t>{1, 7}));
}

TEST_F(HostDialogsTest, TheHostsCaseSelectionAnswersWithTheCasesChosenOrNoneWhenCancelled)
{
    // Captured by reference, so the assignment further down changes what the installed callback
    // returns. Row 1 is selected both times, which means the empty answer comes from the rejection
    // and not from an empty selection.
    int answer = QDialog::Accepted;
    pfd::InstallHostDialogs(host(), [&](QDialog& dialog) {
        SelectRows(dialog, {1});
        return answer;
    });
    EXPECT_EQ(host().Dialogs().ShowCaseSelection(Selection(SeveralCases)),
              std::vector<std::int32_t>{2});
    answer = QDialog::Rejected;
    EXPECT_TRUE(host().Dialogs().ShowCaseSelection(Selection(SeveralCases)).empty());
}

TEST_F(HostDialogsTest, TheHostsErrorDisplayShowsTheMessageWithItsDetail)
{
    QString title;
    QString text;
    QString detail;
    pfd::InstallHostDialogs(host(), [&](QDialog& dialog) {
        auto* box = qobject_cast<QMessageBox*>(&dialog);
        EXPECT_NE(box, nullptr);
        if (box) {
            title = box->windowTitle();
            text = box->text();
            detail = box->detailedText();
        }
        return int(QMessageBox::Ok);
    });
    host().Dialogs().ShowError({QStringLiteral("Line 3: unknown case"),
                                QStringLiteral("The case could not be set."),
                                QStringLiteral("Document Case"), 0});
    EXPECT_EQ(title, QStringLiteral("Document Case"));
    EXPECT_EQ(text, QStringLiteral("The case could not be set."));
    EXPECT_EQ(detail, QStringLiteral("Line 3: unknown case"));

    // Without a title the box falls back to "PFD Host". The detail still holds the text of the
    // first error here, so finding it empty shows that the second box really overwrote it.
    host().Dialogs().ShowError({{}, QStringLiteral("Plain"), std::nullopt, 0});
    EXPECT_EQ(title, QStringLiteral("PFD Host"));
    EXPECT_TRUE(detail.isEmpty());
}

} // namespace
} // namespace ct380::testing
