// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <CT380DUDeveviduze/host/basic_command.h>
#include <CT380DUDeveviduze/host/host_application.h>
#include <CT380DUDeveviduze/host/ref.h>

#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace ct380 {
class ServerObject;
}

namespace ct380::sim {

// The engine's command framework as far as the library sees it: it creates a command class
// by ProgID through the class registration and the library's class object, hands it a command
// object, and releases it once it has finished. A command started while another one runs its
// handlers waits until that one returns. What a ProgID's registration led to (the class, the
// loaded library and its entry point) is kept for the next start for as long as the settings
// store has not changed; a library stays loaded while it is kept.
class CommandFramework {
public:
    explicit CommandFramework(std::weak_ptr<HostApplication> host);
    ~CommandFramework();

    // False when the ProgID names no registered class (the text is logged instead).
    bool Start(const QString& progId);

    // Commands that returned without finishing (a dialog that was deactivated).
    std::int32_t PendingCount() const { return static_cast<std::int32_t>(pending_.size()); }
    // Raises Deactivate on every pending command.
    void DeactivateAll();
    // Ends every pending command (Terminate) and releases it.
    void TerminateAll();

    // One line per command started, finished or refused, the latest ones only.
    const QStringList& Log() const { return log_; }
    void ClearLog() { log_.clear(); }

private:
    struct Running;
    struct Registration;
    class Command;
    class Library;

    // What progId is registered as; null when it is not registered.
    std::shared_ptr<Registration> Registered(const QString& progId);
    void RunQueue();
    void Run(const QString& progId);
    void ReleaseFinished();

    std::weak_ptr<HostApplication> host_;
    std::deque<QString> queue_;
    std::vector<std::shared_ptr<Running>> pending_;
    // The registrations looked up while the store had generation registeredAt_.
    QHash<QString, std::shared_ptr<Registration>> registered_;
    std::uint64_t registeredAt_ = 0;
    QStringList log_;
    bool dispatching_ = false;
};

} // namespace ct380::sim
