// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include "kit/active_bar_band_tools.h"
#include <CT380DUDeveviduze/host/menu_control.h>

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

namespace ct380 {

class ActiveBar;

// One band of an ActiveBar. Its popup is a QMenu built afresh from the band's tools each time
// it is shown, through the UI services.
class ActiveBarBand final : public MenuBand, public std::enable_shared_from_this<ActiveBarBand> {
public:
    ActiveBarBand(ActiveBar& owner, QString name);

    QString Name() const override { return name_; }
    QString Caption() const override { return caption_; }
    void SetCaption(const QString& caption) override { caption_ = caption; }
    std::int32_t Type() const override { return type_; }
    // A menu_band_type value; others are error 380.
    void SetType(std::int32_t type) override;
    ActiveBarBandTools& Tools() override { return tools_; }
    // Raises BandActivated, shows the popup, and once it has closed raises BandDeactivated and
    // ToolClick when an item was chosen, then BandClosed. Flags other than popup_flags are
    // error 5.
    void PopupMenu(std::optional<std::int32_t> flags = std::nullopt,
                   std::optional<double> x = std::nullopt,
                   std::optional<double> y = std::nullopt) override;

    // The control the band belongs to; error 5 once the band has been removed from it.
    ActiveBar& Owner() const;
    bool IsOwned() const noexcept { return owner_ != nullptr; }

private:
    friend class ActiveBarBands;

    void Detach() noexcept { owner_ = nullptr; }

    ActiveBar* owner_;
    QString name_;
    QString caption_;
    std::int32_t type_ = menu_band_type::Toolbar;
    ActiveBarBandTools tools_{*this};
};

} // namespace ct380
