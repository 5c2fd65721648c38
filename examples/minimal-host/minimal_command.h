// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

// What the host's command framework hands a command, and the error reporter the library
// reports through.

#include <CT380DUDeveviduze/host/basic_command.h>
#include <CT380DUDeveviduze/host/error_reporter.h>

#include <QStringList>

#include <memory>

namespace minimal {

class CommandObject final : public ct380::BasicCommand {
public:
    explicit CommandObject(std::shared_ptr<ct380::HostApplication> host) : host_(std::move(host)) {}

    ct380::Ref<ct380::HostApplication> HostApplication() const override;
    void Attach(ct380::CommandEvents* events) override { events_ = events; }
    // One-way: nothing here sets the flag back, so one object serves one run of a command.
    void SetFinished() override { finished_ = true; }

    bool Finished() const { return finished_; }

private:
    std::shared_ptr<ct380::HostApplication> host_;
    // Not owned: the pointer is stored as given and not deleted here.
    ct380::CommandEvents* events_ = nullptr;
    bool finished_ = false;
};

// Prints each report and keeps it.
class Reporter final : public ct380::ErrorReporter {
public:
    void ReportError(QString source, QString description, QString& helpFile,
                     std::int32_t& helpContext, std::int32_t& number, QString& procedure,
                     std::int32_t& style, std::int32_t& reserved1,
                     std::int32_t& reserved2) override;
    void TraceProcedure(QString& /*procedure*/) override {}

    const QStringList& Reports() const { return reports_; }

private:
    QStringList reports_;
};

} // namespace minimal
