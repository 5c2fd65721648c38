// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <CT380DUDeveviduze/host/dash_pattern.h>

#include <vector>

namespace ct380::sim {

// A named dash pattern: lengths in metres, alternately drawn and left out, repeated along the
// line; an empty list draws a continuous line. A pattern may also leave a gap of its own at
// each end of the line.
class SimDashPattern final : public DashPattern {
public:
    SimDashPattern(QString name, std::vector<double> dashes, double endGap = 0.0);

    QString Name() const override;

    const QString& PatternName() const noexcept { return name_; }
    const std::vector<double>& Dashes() const noexcept { return dashes_; }
    double EndGap() const noexcept { return endGap_; }

private:
    QString name_;
    std::vector<double> dashes_;
    double endGap_;
};

} // namespace ct380::sim
