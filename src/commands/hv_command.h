// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <CT380DUDeveviduze/host/basic_command.h>
#include <CT380DUDeveviduze/host/host_application.h>
#include <CT380DUDeveviduze/host/ref.h>

#include <functional>

namespace ct380 {

// The command control every command form carries: it receives the framework's command
// object, raises Initialize, Deactivate and Terminate on the form, and tells the framework
// when the command is finished.
class hvCommand final : public CommandEvents {
public:
    struct Handlers {
        std::function<void()> Initialize;
        std::function<void()> Deactivate;
        std::function<void()> Terminate;
    };

    hvCommand() = default;
    hvCommand(const hvCommand&) = delete;
    hvCommand& operator=(const hvCommand&) = delete;
    ~hvCommand() override;

    void SetHandlers(Handlers handlers);

    Ref<BasicCommand> Command() const { return command_; }
    // Attaches to the command object, then raises Initialize. A missing command object is
    // refused with error 424 and raises nothing.
    void SetCommand(const Ref<BasicCommand>& command);

    Ref<ct380::HostApplication> HostApplication() const;

    bool Finished() const noexcept { return finished_; }
    // True tells the framework the command has ended and raises Terminate, once.
    void SetFinished(bool finished);

    // Raised by the framework.
    void Deactivate() override;
    void Terminate() override;

private:
    void Raise(const std::function<void()>& handler, const char* eventName) noexcept;
    void Detach() noexcept;

    Handlers handlers_;
    Ref<BasicCommand> command_;
    bool finished_ = false;
    bool terminated_ = false;
};

} // namespace ct380
