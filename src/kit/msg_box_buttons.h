// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <cstdint>
#include <vector>

namespace ct380 {

// The answers a message box of this style offers, in the order its buttons appear. An
// unknown button set is shown as OK only.
std::vector<int> MsgBoxButtons(std::int32_t style);

} // namespace ct380
