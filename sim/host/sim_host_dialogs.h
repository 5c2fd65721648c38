// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "sim/host/sim_host_records.h"

#include <QString>

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace ct380::sim {

// A case selection the host was asked to show.
struct CaseSelectionShown {
    bool usePreselection = false;
    std::int32_t preselectedCase = 0;
    std::int32_t selectionOption = 0;
    std::int32_t ownerWindow = 0;
    std::vector<CaseRecord> cases;
};

// An error display the host showed.
struct ErrorShown {
    QString detail;
    QString message;
    std::optional<QString> title;
    std::int32_t options = 0;
};

// What the host's own dialogs showed and what the user answered. Tests queue the answers;
// the demo host puts real dialogs behind them instead.
class SimHostDialogs final {
public:
    using CaseChooser = std::function<std::vector<std::int32_t>(const CaseSelectionShown&)>;
    using ErrorPresenter = std::function<void(const ErrorShown&)>;

    // The next case selection answers with these case ids; an empty list cancels it.
    void QueueCaseSelection(std::vector<std::int32_t> chosen);
    // Asked when no answer is queued; without one an unanswered selection is cancelled.
    void SetCaseChooser(CaseChooser chooser);
    std::vector<std::int32_t> ShowCaseSelection(CaseSelectionShown shown);
    const std::vector<CaseSelectionShown>& CaseSelections() const { return caseSelections_; }

    void SetErrorPresenter(ErrorPresenter presenter);
    void ShowError(ErrorShown shown);
    const std::vector<ErrorShown>& Errors() const { return errors_; }

    void Clear();

private:
    std::deque<std::vector<std::int32_t>> caseAnswers_;
    CaseChooser chooser_;
    ErrorPresenter presenter_;
    std::vector<CaseSelectionShown> caseSelections_;
    std::vector<ErrorShown> errors_;
};

} // namespace ct380::sim
