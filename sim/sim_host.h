#pragma once

#include "sim/command_framework.h"
#include "sim/engine/sim_ostra_application.h"
#include "sim/host/sim_db_server.h"
#include "sim/host/sim_host_application.h"
#include "sim/recording_error_reporter.h"

#include <memory>

namespace ct380::sim {

// The whole stand-in: host application, data server, engine, command framework and the
// process's error reporter. Creating one registers the library's classes in the current
// user's settings store, as installing a real host does.
class SimHost {
public:
    SimHost();
    ~SimHost();
    SimHost(const SimHost&) = delete;
    SimHost& operator=(const SimHost&) = delete;

    SimHostApplication& Host() { return *host_; }
    SimOstraApplication& Engine() { return *engine_; }
    SimDBServer& DBServer() { return *dbServer_; }
    CommandFramework& Commands() { return *commands_; }
    RecordingErrorReporter& Reporter() { return *reporter_; }

    // Starts a command by its ProgID, as the user choosing it does.
    bool StartCommand(const QString& progId);

private:
    std::shared_ptr<RecordingErrorReporter> reporter_;
    std::shared_ptr<SimDBServer> dbServer_;
    std::shared_ptr<SimOstraApplication> engine_;
    std::shared_ptr<SimHostApplication> host_;
    std::unique_ptr<CommandFramework> commands_;
};

} // namespace ct380::sim
