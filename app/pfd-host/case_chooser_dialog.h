// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "sim/host/sim_host_dialogs.h"

#include <QDialog>

#include <cstdint>
#include <vector>

class QListWidget;

namespace ct380::pfd {

// The host's dialog for choosing process cases: the project's cases, the preselected one
// marked. Selection option 0 asks for one case; any other allows several.
class CaseChooserDialog final : public QDialog {
    Q_OBJECT

public:
    explicit CaseChooserDialog(const sim::CaseSelectionShown& shown, QWidget* parent = nullptr);

    // The ids of the cases chosen, in the project's order.
    std::vector<std::int32_t> Chosen() const;

private:
    QListWidget* list_;
};

} // namespace ct380::pfd
