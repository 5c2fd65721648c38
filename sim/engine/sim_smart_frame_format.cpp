// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "sim/engine/sim_smart_frame_format.h"

#include "sim/engine/engine_errors.h"
#include "sim/engine/sim_drawing.h"
#include "sim/fault_injection.h"

namespace ct380::sim {

// Holds the style code of a smart frame, with two ways to set it that accept the same codes.
// SetStyle touches the fault injector and begins a write on the target before it assigns, while
// AssignStyle only checks and assigns.
std::int32_t SimSmartFrameFormat::Style() const
{
    FaultInjector::Touch("SmartFrameFormat.Style");
    return style_;
}

void SimSmartFrameFormat::SetStyle(std::int32_t style)
{
    FaultInjector::Touch("SmartFrameFormat.Style");
    // Fit and NaturalSize serve as the lowest and highest codes, so a style added outside them
    // needs both this test and the one in AssignStyle widened.
    if (style < smart_frame_style::Fit || style > smart_frame_style::NaturalSize)
        RaiseInvalidValue(QStringLiteral("smart frame style %1").arg(style));
    BeginWriteOn(target_);
    style_ = style;
}

void SimSmartFrameFormat::AssignStyle(std::int32_t style)
{
    if (style < smart_frame_style::Fit || style > smart_frame_style::NaturalSize)
        RaiseInvalidValue(QStringLiteral("smart frame style %1").arg(style));
    style_ = style;
}

} // namespace ct380::sim
