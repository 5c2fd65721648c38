// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "sim/host/sim_case_selector.h"

#include "sim/fault_injection.h"
#include "sim/host/sim_database.h"
#include "sim/host/sim_host_dialogs.h"
#include "sim/host/sim_host_errors.h"

namespace ct380::sim {
namespace {

// Lists the database's cases by index and lets a person choose among them in a dialog, keeping the
// chosen ids for later calls. ShowSelection passes the stored preselection settings and the cases
// to the dialogs and fills the selection that SelectedCount and SelectedCase read. Reading cases
// or showing the dialog needs a data service set beforehand, or one passed to ShowSelection.
// Indexes count from 1, and this helper checks them and turns them into vector positions.
template <class List> std::size_t Position(const List& list, std::int32_t index)
{
    // With three entries, 1 to 3 give positions 0 to 2, while 0 and 4 raise the error; an empty
    // list has no valid index.
    if (index < 1 || static_cast<std::size_t>(index) > list.size())
        RaiseError(error_number::SubscriptOutOfRange);
    return static_cast<std::size_t>(index - 1);
}

} // namespace

SimCaseSelector::SimCaseSelector(std::shared_ptr<const SimDatabase> database,
                                 std::shared_ptr<SimHostDialogs> dialogs)
    : database_(std::move(database)), dialogs_(std::move(dialogs))
{}

void SimCaseSelector::SetDataService(const Ref<ct380::DataService>& dataService)
{
    FaultInjector::Touch("CaseSelector.DataService");
    dataService_ = dataService;
}

std::int32_t SimCaseSelector::CaseCount() const
{
    FaultInjector::Touch("CaseSelector.CaseCount");
    // The service is only tested for being set; the cases themselves come from database_.
    RequireDataService();
    return static_cast<std::int32_t>(database_->Cases().size());
}

std::int32_t SimCaseSelector::CaseId(std::int32_t index) const
{
    FaultInjector::Touch("CaseSelector.CaseId");
    RequireDataService();
    return database_->Cases()[Position(database_->Cases(), index)].id;
}

QString SimCaseSelector::CaseName(std::int32_t index) const
{
    FaultInjector::Touch("CaseSelector.CaseName");
    RequireDataService();
    return database_->Cases()[Position(database_->Cases(), index)].name;
}

bool SimCaseSelector::UsePreselection() const
{
    FaultInjector::Touch("CaseSelector.UsePreselection");
    return usePreselection_;
}

void SimCaseSelector::SetUsePreselection(bool use)
{
    FaultInjector::Touch("CaseSelector.UsePreselection");
    usePreselection_ = use;
}

std::int32_t SimCaseSelector::PreselectedCase() const
{
    FaultInjector::Touch("CaseSelector.PreselectedCase");
    return preselectedCase_;
}

void SimCaseSelector::SetPreselectedCase(std::int32_t caseId)
{
    FaultInjector::Touch("CaseSelector.PreselectedCase");
    // The id is stored without looking it up among the cases, and is kept even while
    // usePreselection_ is false; the dialogs receive both.
    preselectedCase_ = caseId;
}

std::int32_t SimCaseSelector::SelectionOption() const
{
    FaultInjector::Touch("CaseSelector.SelectionOption");
    return selectionOption_;
}

void SimCaseSelector::SetSelectionOption(std::int32_t option)
{
    FaultInjector::Touch("CaseSelector.SelectionOption");
    selectionOption_ = option;
}

void SimCaseSelector::ShowSelection(const Ref<ct380::DataService>& dataService,
                                    std::int32_t ownerWindow, std::int32_t& result)
{
    FaultInjector::Touch("CaseSelector.ShowSelection");
    // A null argument keeps the service set earlier; any other replaces it for later calls too, so
    // the check has to come after this.
    if (dataService)
        dataService_ = dataService;
    RequireDataService();
    selected_ = dialogs_->ShowCaseSelection(
        {usePreselection_, preselectedCase_, selectionOption_, ownerWindow, database_->Cases()});
    // An empty answer counts as cancelled. It has already replaced selected_, so nothing from an
    // earlier dialog remains.
    result = selected_.empty() ? ResultCancelled : ResultChosen;
}

std::int32_t SimCaseSelector::SelectedCount() const
{
    FaultInjector::Touch("CaseSelector.SelectedCount");
    return static_cast<std::int32_t>(selected_.size());
}

std::int32_t SimCaseSelector::SelectedCase(std::int32_t index) const
{
    FaultInjector::Touch("CaseSelector.SelectedCase");
    return selected_[Position(selected_, index)];
}

void SimCaseSelector::RequireDataService() const
{
    if (!dataService_)
        RaiseHostError(host_error::NoDataService,
                       QStringLiteral("The case selector has no data service to read the cases "
                                      "from."));
}

} // namespace ct380::sim
