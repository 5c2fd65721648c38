// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "sim/engine/sim_sheet_setup.h"

#include "sim/engine/engine_errors.h"
#include "sim/engine/sheet_sizes.h"
#include "sim/engine/sim_drawing.h"
#include "sim/fault_injection.h"

#include <cmath>

namespace ct380::sim {
namespace {

// A new sheet is A3 wide.
constexpr std::int32_t DefaultSheetSize = 31;

// Rejects zero, negative, infinite and NaN sizes. The isfinite test is needed because every
// ordered comparison with NaN is false, so size <= 0.0 alone would let NaN through.
void RequireSize(double size)
{
    if (!std::isfinite(size) || size <= 0.0)
        RaiseInvalidValue(QStringLiteral("a sheet size must be above zero"));
}

} // namespace

// The zeros are only starting values; AssignCode replaces them with the dimensions that
// StandardSheetDimensions gives for the default code.
SimSheetSetup::SimSheetSetup() : code_(0), width_(0.0), height_(0.0)
{
    AssignCode(DefaultSheetSize);
}

std::int32_t SimSheetSetup::SheetSize() const
{
    FaultInjector::Touch("SheetSetup.SheetSize");
    return code_;
}

void SimSheetSetup::SetSheetSize(std::int32_t code)
{
    FaultInjector::Touch("SheetSetup.SheetSize");
    // BeginWrite gets the setup while it still holds its old values. A setup with no live drawing
    // is changed directly.
    if (const auto drawing = drawing_.lock())
        drawing->BeginWrite(*this);
    AssignCode(code);
}

double SimSheetSetup::SheetWidth() const
{
    FaultInjector::Touch("SheetSetup.SheetWidth");
    return width_;
}

void SimSheetSetup::SetSheetWidth(double width)
{
    FaultInjector::Touch("SheetSetup.SheetWidth");
    // The check comes before BeginWrite, so a rejected width neither starts a write nor changes
    // the setup.
    RequireSize(width);
    if (const auto drawing = drawing_.lock())
        drawing->BeginWrite(*this);
    width_ = width;
    code_ = CustomSheetSize;
}

double SimSheetSetup::SheetHeight() const
{
    FaultInjector::Touch("SheetSetup.SheetHeight");
    return height_;
}

void SimSheetSetup::SetSheetHeight(double height)
{
    FaultInjector::Touch("SheetSetup.SheetHeight");
    RequireSize(height);
    if (const auto drawing = drawing_.lock())
        drawing->BeginWrite(*this);
    height_ = height;
    // The code turns custom even when the new height equals the old one; the width is left alone.
    code_ = CustomSheetSize;
}

void SimSheetSetup::Assign(std::int32_t code, double width, double height)
{
    code_ = code;
    width_ = width;
    height_ = height;
}

void SimSheetSetup::AssignCode(std::int32_t code)
{
    code_ = code;
    if (const auto size = StandardSheetDimensions(code)) {
        width_ = size->width;
        height_ = size->height;
    }
}

} // namespace ct380::sim
