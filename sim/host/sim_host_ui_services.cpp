// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "sim/host/sim_host_ui_services.h"

#include "sim/fault_injection.h"
#include "sim/host/sim_host_errors.h"

namespace ct380::sim {

// Records each request unchanged and, when an opener is set, splits the text into an identifier
// and a trailing mode number for it. Without an opener a request is only recorded; an opener that
// returns false leads to OpenDiagramFailed being raised.
void SimHostUIServices::OpenDiagram(const QString& identifierAndMode)
{
    FaultInjector::Touch("UIServices.OpenDiagram");
    openRequests_ << identifierAndMode;
    if (!opener_)
        return;
    // The mode is the last word; an identifier may hold blanks of its own.
    QString identifier = identifierAndMode.trimmed();
    std::int32_t mode = 0;
    const auto blank = identifier.lastIndexOf(QLatin1Char(' '));
    bool numeric = false;
    // "Plant 12 3" gives "Plant 12" and mode 3. "Plant A" keeps its last word, as that is no
    // number, and a lone "7" has no blank, so both stay whole with mode 0.
    if (blank > 0) {
        const std::int32_t parsed = identifier.mid(blank + 1).toInt(&numeric);
        if (numeric) {
            mode = parsed;
            identifier = identifier.left(blank).trimmed();
        }
    }
    if (!opener_(identifier, mode))
        RaiseHostError(host_error::OpenDiagramFailed,
                       QStringLiteral("There is no diagram with the identifier \"%1\" in this "
                                      "folder.")
                           .arg(identifier));
}

void SimHostUIServices::SetDiagramOpener(DiagramOpener opener)
{
    opener_ = std::move(opener);
}

} // namespace ct380::sim
