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
