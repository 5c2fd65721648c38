// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "sim/engine/write_target.h"
#include <CT380DUDeveviduze/host/attribute_set.h>

#include <memory>

namespace ct380::sim {

class SimDrawing;

// A typed attribute; its value is always held in its type.
class SimAttribute final : public Attribute {
public:
    // Raises error 380 for a type code that is not one of attribute_type.
    SimAttribute(QString name, std::int32_t type);

    QString Name() const override;
    std::int32_t Type() const override;
    QVariant Value() const override;
    void SetValue(const QVariant& value) override;

    const QString& AttributeName() const noexcept { return name_; }
    std::int32_t AttributeType() const noexcept { return type_; }
    const QVariant& StoredValue() const noexcept { return value_; }
    // Sets the value without counting a call; raises as SetValue does.
    void AssignValue(const QVariant& value);
    void SetTarget(WriteTarget target) { target_ = std::move(target); }

private:
    QString name_;
    std::int32_t type_;
    QVariant value_;
    WriteTarget target_;
};

} // namespace ct380::sim
