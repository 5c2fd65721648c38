// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <CT380DUDeveviduze/host/drawing_object.h>

#include <memory>

namespace ct380::sim {

class SimConnector;

// Heals the gaps of one connector's line string, up to the drawing's heal tolerance.
class SimGapService final : public GapService {
public:
    explicit SimGapService(std::weak_ptr<SimConnector> connector);

    void Heal() override;

    // Gaps the last Heal closed.
    int LastHealed() const noexcept { return healed_; }

private:
    std::weak_ptr<SimConnector> connector_;
    int healed_ = 0;
};

} // namespace ct380::sim
