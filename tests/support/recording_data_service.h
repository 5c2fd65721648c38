// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <CT380DUDeveviduze/host/com_error.h>
#include <CT380DUDeveviduze/host/data_service_call.h>

#include <QString>
#include <QStringList>

#include <memory>

namespace ct380::testing {

// A data service whose calls write every member asked of them into one log, in order
// ("Component=CTDBPFDSvcs.Main", "CallOption=true", "Execute(true)", "Response", ...), and
// answer each Execute with the next scripted outcome: a response text, or an error. With
// nothing queued, Execute succeeds with an empty response.
class RecordingDataService final : public DataService {
public:
    RecordingDataService();

    Ref<DataServiceCall> NewDataServiceCall() override;

    void QueueResponse(const QString& response);
    void QueueFailure(const ComError& error);
    const QStringList& Log() const;

    struct Script;

private:
    std::shared_ptr<Script> script_;
};

} // namespace ct380::testing
