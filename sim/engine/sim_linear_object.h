// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "sim/engine/sim_drawing_object.h"
#include "sim/engine/sim_linear_style.h"

#include <QString>

#include <memory>

namespace ct380::sim {

// A drawing object with a line format of its own: a copy of one of the drawing's named styles,
// which it may then change without changing the named style or any other object.
class SimLinearObject : public SimDrawingObject {
public:
    Ref<ct380::LinearStyle> LinearStyle() const override;
    // Takes a copy of the style, name included; Nothing raises error 380, a style of another
    // engine error 13.
    void SetLinearStyle(const Ref<ct380::LinearStyle>& style) override;

    SimLinearStyle& Style() const noexcept { return *style_; }
    // Takes a copy of the drawing's named style (of "Default" when there is none by that name).
    void UseStyle(const QString& name);

    void WriteState(nlohmann::json& state) const override;
    void ReadState(const nlohmann::json& state) override;

protected:
    SimLinearObject();
    // The style a new object of the kind starts with.
    virtual QString InitialStyleName() const;
    void OnRegistered() override;

private:
    std::shared_ptr<SimLinearStyle> style_;
};

} // namespace ct380::sim
