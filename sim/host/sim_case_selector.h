// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <CT380DUDeveviduze/host/case_selector.h>

#include <memory>
#include <vector>

namespace ct380::sim {

class SimDatabase;
class SimHostDialogs;

// The cases of the database and the host's dialog for choosing them. The dialog's answer comes
// from SimHostDialogs.
class SimCaseSelector final : public CaseSelector {
public:
    SimCaseSelector(std::shared_ptr<const SimDatabase> database,
                    std::shared_ptr<SimHostDialogs> dialogs);

    void SetDataService(const Ref<ct380::DataService>& dataService) override;

    std::int32_t CaseCount() const override;
    std::int32_t CaseId(std::int32_t index) const override;
    QString CaseName(std::int32_t index) const override;

    bool UsePreselection() const override;
    void SetUsePreselection(bool use) override;
    std::int32_t PreselectedCase() const override;
    void SetPreselectedCase(std::int32_t caseId) override;
    std::int32_t SelectionOption() const override;
    void SetSelectionOption(std::int32_t option) override;

    void ShowSelection(const Ref<ct380::DataService>& dataService, std::int32_t ownerWindow,
                       std::int32_t& result) override;
    // Before the first ShowSelection the count is 0, and any index given to SelectedCase raises
    // SubscriptOutOfRange.
    std::int32_t SelectedCount() const override;
    std::int32_t SelectedCase(std::int32_t index) const override;

    // Result codes of ShowSelection.
    static constexpr std::int32_t ResultChosen = 1;
    static constexpr std::int32_t ResultCancelled = 0;

private:
    void RequireDataService() const;

    // Both pointers are used without a null test, so the constructor needs real objects.
    std::shared_ptr<const SimDatabase> database_;
    std::shared_ptr<SimHostDialogs> dialogs_;
    Ref<ct380::DataService> dataService_;
    bool usePreselection_ = false;
    std::int32_t preselectedCase_ = 0;
    std::int32_t selectionOption_ = 0;
    // Keeps the order in which the dialog returned the cases.
    std::vector<std::int32_t> selected_;
};

} // namespace ct380::sim
