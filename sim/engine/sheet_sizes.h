// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <cstdint>
#include <optional>

// The engine's standard sheet sizes, free of Qt.
namespace ct380::sim {

struct SheetDimensions {
    double width;
    double height;
};

// Width and height in metres of a standard sheet-size code (0 to 47); nothing for any other.
std::optional<SheetDimensions> StandardSheetDimensions(std::int32_t code);

} // namespace ct380::sim
