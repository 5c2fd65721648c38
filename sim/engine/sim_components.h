// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "sim/engine/sim_component.h"
#include "sim/engine/sim_template_catalogue.h"
#include <CT380DUDeveviduze/host/engine_component.h>

#include <memory>
#include <vector>

namespace ct380::sim {

// The engine's component libraries: a "Symbol Library" whose entries share the template
// catalogue, and a "Title Blocks" library whose one entry has no instance loaded.
class SimComponents final : public Components {
public:
    static constexpr const char* SymbolLibraryName = "Symbol Library";

    SimComponents();

    std::int32_t Count() const override;
    Ref<Component> Item(std::int32_t index) const override;
    // Matched without regard to case; a name it lacks raises error 9.
    Ref<Component> Item(const QString& name) const override;

    SimTemplateCatalogue& Templates() const noexcept { return *templates_; }
    std::shared_ptr<SimComponent> Find(const QString& name) const;

private:
    std::shared_ptr<SimTemplateCatalogue> templates_;
    std::vector<std::shared_ptr<SimComponent>> components_;
};

} // namespace ct380::sim
