// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "sim/engine/sim_dash_pattern.h"
#include "sim/engine/write_target.h"
#include <CT380DUDeveviduze/host/linear_style.h>

#include <memory>

namespace ct380::sim {

class SimDrawing;

// A line format: one of the drawing's named styles, or an object's own copy of one. Writing an
// object's style changes that object only. Modifiable tells the user interface whether to offer
// changes; the engine takes writes either way.
class SimLinearStyle final : public LinearStyle {
public:
    SimLinearStyle(QString name, std::int32_t color, double width,
                   std::shared_ptr<SimDashPattern> pattern, bool modifiable);

    QString Name() const override;
    std::int32_t Color() const override;
    void SetColor(std::int32_t color) override;
    double Width() const override;
    // A negative width raises error 380.
    void SetWidth(double width) override;
    Ref<DashPattern> Pattern() const override;
    // Nothing for a continuous line; a pattern of another engine raises error 13.
    void SetPattern(const Ref<DashPattern>& pattern) override;
    bool Modifiable() const override;

    const QString& StyleName() const noexcept { return name_; }
    std::int32_t StyleColor() const noexcept { return color_; }
    double StyleWidth() const noexcept { return width_; }
    const std::shared_ptr<SimDashPattern>& StylePattern() const noexcept { return pattern_; }
    bool IsModifiable() const noexcept { return modifiable_; }

    // Takes every value of `other`, name included, without counting a call.
    void CopyFrom(const SimLinearStyle& other);
    void SetValues(std::int32_t color, double width, std::shared_ptr<SimDashPattern> pattern);
    void SetNameAndModifiable(QString name, bool modifiable);
    void SetTarget(WriteTarget target) { target_ = std::move(target); }

private:
    QString name_;
    std::int32_t color_;
    double width_;
    std::shared_ptr<SimDashPattern> pattern_;
    bool modifiable_;
    WriteTarget target_;
};

} // namespace ct380::sim
