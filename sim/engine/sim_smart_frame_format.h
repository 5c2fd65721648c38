// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "sim/engine/write_target.h"
#include <CT380DUDeveviduze/host/smart_frame.h>

#include <memory>

namespace ct380::sim {

class SimDrawing;

class SimSmartFrameFormat final : public SmartFrameFormat {
public:
    std::int32_t Style() const override;
    // A style other than smart_frame_style raises error 380.
    void SetStyle(std::int32_t style) override;

    std::int32_t StyleCode() const noexcept { return style_; }
    void AssignStyle(std::int32_t style);
    void SetTarget(WriteTarget target) { target_ = std::move(target); }

private:
    std::int32_t style_ = smart_frame_style::Fit;
    WriteTarget target_;
};

} // namespace ct380::sim
