// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include "kit/active_bar_band.h"
#include <CT380DUDeveviduze/host/menu_control.h>

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace ct380 {

class ActiveBar;

// The bands of an ActiveBar in the order they were added. Names are unique whatever their
// case (error 35602); a name not found is error 35601.
class ActiveBarBands final : public MenuBands {
public:
    explicit ActiveBarBands(ActiveBar& owner) : owner_(owner) {}
    ~ActiveBarBands() override;
    ActiveBarBands(const ActiveBarBands&) = delete;
    ActiveBarBands& operator=(const ActiveBarBands&) = delete;

    std::int32_t Count() const override { return static_cast<std::int32_t>(bands_.size()); }
    Ref<MenuBand> Add(const QString& name) override;
    Ref<MenuBand> Item(const QString& name) const override;
    void RemoveAll() override;

private:
    using Storage = std::vector<std::shared_ptr<ActiveBarBand>>;

    Storage::const_iterator Find(const QString& name) const noexcept;

    ActiveBar& owner_;
    Storage bands_;
};

} // namespace ct380
