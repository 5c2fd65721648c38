// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <nlohmann/json_fwd.hpp>

namespace ct380::sim {

// Where an arc starts and how far it turns from there (radians, counter-clockwise when the
// sweep is positive), and what writing one of its ends or angles does to them: the same for an
// arc of a circle and one of an ellipse. Each With... checks what it is given first (error
// 380) and leaves this as it was, so an object takes the result only once its write has begun.
class ArcAngles {
public:
    // The start is taken within one turn.
    ArcAngles(double start, double sweep);

    double Start() const noexcept { return start_; }
    double Sweep() const noexcept { return sweep_; }
    double End() const noexcept { return start_ + sweep_; }

    // Turned to start at angle; the sweep stays.
    ArcAngles WithStart(double angle) const;
    // From the same start; zero or more than a full turn either way is error 380.
    ArcAngles WithSweep(double sweep) const;
    // The start moved to direction with the end kept, or the end moved there with the start
    // kept; either way the sweep keeps its direction.
    ArcAngles WithStartAt(double direction) const;
    ArcAngles WithEndAt(double direction) const;

    void Write(nlohmann::json& state) const;
    static ArcAngles Read(const nlohmann::json& state);

private:
    double start_;
    double sweep_;
};

} // namespace ct380::sim
