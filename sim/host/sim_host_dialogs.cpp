// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "sim/host/sim_host_dialogs.h"

namespace ct380::sim {

// Records each dialog request and answers it from a queue or a callback, so nothing here opens a
// window itself.
void SimHostDialogs::QueueCaseSelection(std::vector<std::int32_t> chosen)
{
    caseAnswers_.push_back(std::move(chosen));
}

void SimHostDialogs::SetCaseChooser(CaseChooser chooser)
{
    chooser_ = std::move(chooser);
}

std::vector<std::int32_t> SimHostDialogs::ShowCaseSelection(CaseSelectionShown shown)
{
    caseSelections_.push_back(std::move(shown));
    // Queued answers go first, in order. After queueing {2} and then an empty list, the first call
    // returns {2}, the second cancels, and the third asks the chooser.
    if (!caseAnswers_.empty()) {
        auto answer = std::move(caseAnswers_.front());
        caseAnswers_.pop_front();
        return answer;
    }
    return chooser_ ? chooser_(caseSelections_.back()) : std::vector<std::int32_t>{};
}

void SimHostDialogs::SetErrorPresenter(ErrorPresenter presenter)
{
    presenter_ = std::move(presenter);
}

void SimHostDialogs::ShowError(ErrorShown shown)
{
    errors_.push_back(std::move(shown));
    if (presenter_)
        presenter_(errors_.back());
}

void SimHostDialogs::Clear()
{
    // The chooser and the presenter stay set; only queued answers and records go.
    caseAnswers_.clear();
    caseSelections_.clear();
    errors_.clear();
}

} // namespace ct380::sim
