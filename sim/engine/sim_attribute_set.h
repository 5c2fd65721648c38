// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "sim/engine/sim_attribute.h"
#include "sim/engine/write_target.h"
#include <CT380DUDeveviduze/host/attribute_set.h>

#include <memory>
#include <vector>

namespace ct380::sim {

class SimDrawing;

class SimAttributeSet final : public AttributeSet {
public:
    explicit SimAttributeSet(QString name);

    std::int32_t Count() const override;
    Ref<Attribute> Item(std::int32_t index) const override;
    QString Name() const override;
    Ref<Attribute> Add(const QString& name, std::int32_t type) override;
    Ref<Attribute> Item(const QString& name) const override;

    const QString& SetName() const noexcept { return name_; }
    const std::vector<std::shared_ptr<SimAttribute>>& Attributes() const noexcept
    {
        return attributes_;
    }
    // Adds without counting a call; raises as Add does.
    std::shared_ptr<SimAttribute> AddAttribute(const QString& name, std::int32_t type);
    // Nullptr when the set has no attribute of that name.
    std::shared_ptr<SimAttribute> Find(const QString& name) const;
    void SetTarget(WriteTarget target);

private:
    QString name_;
    std::vector<std::shared_ptr<SimAttribute>> attributes_;
    WriteTarget target_;
};

} // namespace ct380::sim
