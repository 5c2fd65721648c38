// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "sim/engine/sim_attribute_set.h"
#include "sim/engine/write_target.h"
#include <CT380DUDeveviduze/host/attribute_set.h>

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <vector>

namespace ct380::sim {

class SimDrawing;

// The attribute sets of one drawing object.
class SimAttributeSets final : public AttributeSets {
public:
    std::int32_t Count() const override;
    Ref<AttributeSet> Item(std::int32_t index) const override;
    Ref<AttributeSet> Add(const QString& name) override;
    Ref<AttributeSet> Item(const QString& name) const override;
    void Remove(const QString& name) override;

    const std::vector<std::shared_ptr<SimAttributeSet>>& Sets() const noexcept { return sets_; }
    // Adds without counting a call; raises as Add does.
    std::shared_ptr<SimAttributeSet> AddSet(const QString& name);
    std::shared_ptr<SimAttributeSet> Find(const QString& name) const;
    void SetTarget(WriteTarget target);

    // [{"name": ..., "attributes": [{"name": ..., "type": 8, "value": ...}]}]
    void Write(nlohmann::json& sets) const;
    // Replaces every set; raises ComError for a malformed entry.
    void Read(const nlohmann::json& sets);

private:
    std::vector<std::shared_ptr<SimAttributeSet>> sets_;
    WriteTarget target_;
};

} // namespace ct380::sim
