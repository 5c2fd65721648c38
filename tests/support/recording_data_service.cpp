// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "support/recording_data_service.h"

#include <deque>
#include <variant>

namespace ct380::testing {

// Records what is asked of a data service and plays back outcomes prepared by the test. The
// service and the calls it hands out share one Script: queueing appends to outcomes, each Execute
// takes one from the front, and the calls' members write to log. Outcomes therefore go to
// whichever call executes next, not to a particular call, and must be queued before that Execute.
// Members of several calls appear in the log in the order they were used.
struct RecordingDataService::Script {
    std::deque<std::variant<QString, ComError>> outcomes;
    QStringList log;
};

namespace {

QString BoolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

class RecordingCall final : public DataServiceCall {
public:
    explicit RecordingCall(std::shared_ptr<RecordingDataService::Script> script)
        : script_(std::move(script))
    {}

    void SetComponent(const QString& component) override
    {
        script_->log << QStringLiteral("Component=") + component;
    }
    void SetMethod(const QString& method) override
    {
        script_->log << QStringLiteral("Method=") + method;
    }
    void SetRequest(const QString& request) override
    {
        script_->log << QStringLiteral("Request=") + request;
    }
    void SetCallOption(bool transacted) override
    {
        script_->log << QStringLiteral("CallOption=") + BoolText(transacted);
    }
    void Execute(bool commit) override
    {
        // Logged before the outcome is known, so a failing Execute is in the log too.
        script_->log << QStringLiteral("Execute(%1)").arg(BoolText(commit));
        if (script_->outcomes.empty())
            return;
        // A copy, because pop_front destroys the queued element that is still needed below.
        const auto outcome = script_->outcomes.front();
        // Removed before the throw, so a failure is used up: with a failure and then a response
        // queued, the first Execute throws and the second gets the response.
        script_->outcomes.pop_front();
        if (const auto* error = std::get_if<ComError>(&outcome))
            throw *error;
        response_ = std::get<QString>(outcome);
    }
    QString Response() const override
    {
        script_->log << QStringLiteral("Response");
        return response_;
    }

private:
    // Shared ownership, so a call may outlive the service that made it.
    std::shared_ptr<RecordingDataService::Script> script_;
    QString response_;
};

} // namespace

RecordingDataService::RecordingDataService() : script_(std::make_shared<Script>()) {}

Ref<DataServiceCall> RecordingDataService::NewDataServiceCall()
{
    script_->log << QStringLiteral("NewDataServiceCall");
    return MakeRef<RecordingCall>(script_);
}

void RecordingDataService::QueueResponse(const QString& response)
{
    script_->outcomes.emplace_back(response);
}

void RecordingDataService::QueueFailure(const ComError& error)
{
    script_->outcomes.emplace_back(error);
}

const QStringList& RecordingDataService::Log() const
{
    return script_->log;
}

} // namespace ct380::testing
