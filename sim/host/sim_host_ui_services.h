// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <CT380DUDeveviduze/host/host_ui_services.h>

#include <QStringList>

#include <cstdint>
#include <functional>

namespace ct380::sim {

// UIServices of the data server. Opening a diagram is left to whoever can load one (the files
// loader, the demo host); every request is recorded as it arrived.
class SimHostUIServices final : public HostUIServices {
public:
    // Opens the diagram with that identifier; false when the folder has none.
    using DiagramOpener = std::function<bool(const QString& identifier, std::int32_t mode)>;

    void OpenDiagram(const QString& identifierAndMode) override;

    void SetDiagramOpener(DiagramOpener opener);
    const QStringList& OpenRequests() const { return openRequests_; }

private:
    DiagramOpener opener_;
    QStringList openRequests_;
};

} // namespace ct380::sim
