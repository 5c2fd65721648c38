// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <QString>

#include <vector>

namespace ct380 {

// A line type of the format lists: its tag, which is also the name of the engine's dash
// pattern it stands for, and the pattern's lengths on paper for its picture.
struct LineType {
    QString tag;
    // Alternately drawn and left out, repeated along the line; none is a continuous line.
    std::vector<double> dashesInMillimetres;
    // Left out at each end of the line.
    double endGapInMillimetres = 0.0;
};

// The ten line types in the order the format lists show them.
const std::vector<LineType>& LineTypes();

} // namespace ct380
