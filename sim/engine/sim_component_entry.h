// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <CT380DUDeveviduze/host/engine_component.h>

#include <memory>

namespace ct380::sim {

// Ties a name to a component instance that several entries may share.
class SimComponentEntry final : public ComponentEntry {
public:
    SimComponentEntry(QString name, std::shared_ptr<ComponentInstance> instance);

    QString Name() const override;
    Ref<ComponentInstance> Instance() const override;

    const QString& EntryName() const noexcept { return name_; }

private:
    QString name_;
    // May be null: the "Standard Title Block" entry is made without an instance.
    std::shared_ptr<ComponentInstance> instance_;
};

} // namespace ct380::sim
