#pragma once

#include "host/ictpfd.h"

#include <memory>

namespace ct380::sim {

// The data server's switch that turns its change notifications on and off.
class SimServerSwitch final : public ServerSwitch {
public:
    bool Exchange(bool state) override;
    bool State() const { return state_; }

private:
    bool state_ = true;
};

class SimDBServer final : public ICTPFD {
public:
    SimDBServer();

    Ref<ct380::ServerSwitch> ServerSwitch() const override;

    SimServerSwitch& Switch() { return *switch_; }

private:
    std::shared_ptr<SimServerSwitch> switch_;
};

} // namespace ct380::sim
