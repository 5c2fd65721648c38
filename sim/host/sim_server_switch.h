// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <CT380DUDeveviduze/host/ictpfd.h>

namespace ct380::sim {

// The data server's switch that turns its change notifications on and off.
class SimServerSwitch final : public ServerSwitch {
public:
    bool Exchange(bool state) override;
    bool State() const { return state_; }

private:
    bool state_ = true;
};

} // namespace ct380::sim
