#include "sim/sim_host.h"

#include "commands/error_reporting.h"
#include "commands/server_entry_points.h"

namespace ct380::sim {

SimHost::SimHost()
    : reporter_(std::make_shared<RecordingErrorReporter>()),
      dbServer_(std::make_shared<SimDBServer>()),
      engine_(std::make_shared<SimOstraApplication>()),
      host_(std::make_shared<SimHostApplication>(dbServer_, engine_)),
      commands_(std::make_unique<CommandFramework>(host_))
{
    std::weak_ptr<RecordingErrorReporter> reporter = reporter_;
    SetErrorReporterFactory([reporter] { return Ref<ErrorReporter>(reporter.lock()); });
    DllRegisterServer();
    engine_->SetCommandStarter([this](const QString& text) { return commands_->Start(text); });
}

SimHost::~SimHost()
{
    commands_.reset();
    engine_->SetCommandStarter({});
    SetErrorReporterFactory({});
}

bool SimHost::StartCommand(const QString& progId)
{
    return commands_->Start(progId);
}

} // namespace ct380::sim
