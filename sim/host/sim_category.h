// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <CT380DUDeveviduze/host/categories.h>

#include <memory>

namespace ct380::sim {

class SimDiagram;

class SimCategory final : public Category {
public:
    SimCategory(std::weak_ptr<const SimDiagram> diagram, QString name, bool visible);

    QString CategoryName() const override;
    // Counted afresh at each call; raises DiagramClosed once the diagram is closed or gone.
    std::int32_t ItemCount() const override;
    bool Visible() const override;
    void SetVisible(bool visible) override;

    // For the sim's own bookkeeping, not counted as calls.
    const QString& Name() const { return name_; }
    bool IsVisible() const { return visible_; }
    void Show(bool visible) { visible_ = visible; }

private:
    std::weak_ptr<const SimDiagram> diagram_;
    QString name_;
    bool visible_;
};

} // namespace ct380::sim
