#include "sim/host/sim_db_server.h"

#include "sim/fault_injection.h"

namespace ct380::sim {

bool SimServerSwitch::Exchange(bool state)
{
    FaultInjector::Touch("ServerSwitch.Exchange");
    const bool previous = state_;
    state_ = state;
    return previous;
}

SimDBServer::SimDBServer() : switch_(std::make_shared<SimServerSwitch>()) {}

Ref<ServerSwitch> SimDBServer::ServerSwitch() const
{
    FaultInjector::Touch("ICTPFD.ServerSwitch");
    return Ref<ct380::ServerSwitch>(switch_);
}

} // namespace ct380::sim
