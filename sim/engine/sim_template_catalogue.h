// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <CT380DUDeveviduze/host/engine_component.h>

#include <map>

namespace ct380::sim {

// The instance behind the symbol library's entries: it knows every diagram template and the
// template each is based on. Keys are matched exactly.
class SimTemplateCatalogue final : public ComponentInstance {
public:
    // The standard templates: "PFD" and "PPID", and their "-Metric" and "-Imperial" variants.
    SimTemplateCatalogue();

    QString TemplateBasedOn(const QString& templateKey) const override;

    void RegisterTemplate(const QString& key, const QString& basedOn);

private:
    std::map<QString, QString> templates_;
};

} // namespace ct380::sim
