// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "sim/engine/sim_components.h"

#include "sim/engine/engine_errors.h"
#include "sim/fault_injection.h"

namespace ct380::sim {

// Builds a fixed pair of component libraries at construction and then only looks them up, by
// 1-based index or by name. The template catalogue is created first, because the symbol entries
// take a share of it. Item reports to the fault injector, while Find does not and returns null for
// an unknown name.
SimComponents::SimComponents() : templates_(std::make_shared<SimTemplateCatalogue>())
{
    auto symbols = std::make_shared<SimComponent>(QString::fromLatin1(SymbolLibraryName));
    // Both symbol entries get the same catalogue, so a change made through Templates is seen
    // through either of them.
    symbols->EntryList().Add(
        std::make_shared<SimComponentEntry>(QStringLiteral("Process Symbols"), templates_));
    symbols->EntryList().Add(
        std::make_shared<SimComponentEntry>(QStringLiteral("Instrument Symbols"), templates_));
    auto titles = std::make_shared<SimComponent>(QStringLiteral("Title Blocks"));
    titles->EntryList().Add(
        std::make_shared<SimComponentEntry>(QStringLiteral("Standard Title Block"), nullptr));
    // This order sets the indexes: Item(1) is "Title Blocks" and Item(2) is "Symbol Library",
    // though the symbols are built first.
    components_ = {std::move(titles), std::move(symbols)};
}

std::int32_t SimComponents::Count() const
{
    FaultInjector::Touch("Components.Count");
    return static_cast<std::int32_t>(components_.size());
}

Ref<Component> SimComponents::Item(std::int32_t index) const
{
    FaultInjector::Touch("Components.Item");
    if (index < 1 || static_cast<std::size_t>(index) > components_.size())
        RaiseError(error_number::SubscriptOutOfRange);
    return Ref<Component>(components_[static_cast<std::size_t>(index - 1)]);
}

Ref<Component> SimComponents::Item(const QString& name) const
{
    FaultInjector::Touch("Components.Item");
    auto component = Find(name);
    // Find reports a missing name as null; the host call turns that into an error.
    if (!component)
        RaiseNameNotFound(name);
    return Ref<Component>(component);
}

std::shared_ptr<SimComponent> SimComponents::Find(const QString& name) const
{
    for (const auto& component : components_) {
        if (component->ComponentName().compare(name, Qt::CaseInsensitive) == 0)
            return component;
    }
    return nullptr;
}

} // namespace ct380::sim
