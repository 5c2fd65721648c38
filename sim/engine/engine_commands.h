// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <cstdint>

namespace ct380::sim {

class SimOstraApplication;

// Carries out one of the engine commands of engine_command_numbers.h on the active drawing:
// the edit commands on its selection (each one a step on its undo stack), the view commands on
// its window. False for a number it does not carry out.
bool RunEngineCommand(SimOstraApplication& engine, std::int32_t number);

} // namespace ct380::sim
