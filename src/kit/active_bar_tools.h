// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include "kit/active_bar_tool.h"
#include "kit/case_insensitive_key.h"
#include <CT380DUDeveviduze/host/menu_control.h>

#include <QHash>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace ct380 {

class ActiveBar;

// The tools of an ActiveBar in the order they were added. Keys are unique whatever their case
// (error 35602); a key not found is error 35601. A tool removed from here leaves every band.
class ActiveBarTools final : public MenuTools {
public:
    explicit ActiveBarTools(ActiveBar& owner) : owner_(owner) {}
    ~ActiveBarTools() override;
    ActiveBarTools(const ActiveBarTools&) = delete;
    ActiveBarTools& operator=(const ActiveBarTools&) = delete;

    std::int32_t Count() const override { return static_cast<std::int32_t>(tools_.size()); }
    Ref<MenuTool> Add(std::int32_t id, const QString& key) override;
    Ref<MenuTool> Item(const QString& key) const override;
    void Remove(const QString& key) override;
    void RemoveAll() override;

    // Grows each time tools leave the control, so a band knows when to look for them.
    std::uint64_t Removals() const noexcept { return removals_; }

private:
    // Null when no tool has the key.
    std::shared_ptr<ActiveBarTool> Find(const QString& key) const;

    ActiveBar& owner_;
    std::vector<std::shared_ptr<ActiveBarTool>> tools_;
    // By key whatever its case, so menus of thousands of tools are built in linear time.
    QHash<CaseInsensitiveKey, std::shared_ptr<ActiveBarTool>> byKey_;
    std::uint64_t removals_ = 0;
};

} // namespace ct380
