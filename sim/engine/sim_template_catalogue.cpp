// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "sim/engine/sim_template_catalogue.h"

#include "sim/fault_injection.h"

#include <array>

namespace ct380::sim {

// Maps template keys to the template each is based on and answers lookups from that map. The
// constructor registers each base template as based on itself, and each variant as based on the
// plain name, so "PPID-Metric" gives "PPID".
SimTemplateCatalogue::SimTemplateCatalogue()
{
    constexpr std::array<const char*, 2> Bases{"PFD", "PPID"};
    constexpr std::array<const char*, 2> Variants{"-Metric", "-Imperial"};
    for (const char* base : Bases) {
        const QString name = QString::fromLatin1(base);
        RegisterTemplate(name, name);
        for (const char* variant : Variants)
            RegisterTemplate(name + QString::fromLatin1(variant), name);
    }
}

QString SimTemplateCatalogue::TemplateBasedOn(const QString& templateKey) const
{
    FaultInjector::Touch("ComponentInstance.TemplateBasedOn");
    const auto it = templates_.find(templateKey);
    // An unknown key gives an empty string, not an error.
    return it == templates_.end() ? QString() : it->second;
}

void SimTemplateCatalogue::RegisterTemplate(const QString& key, const QString& basedOn)
{
    // Registering a key again replaces its entry; basedOn need not be a registered key.
    templates_[key] = basedOn;
}

} // namespace ct380::sim
