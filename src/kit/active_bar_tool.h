// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <CT380DUDeveviduze/host/menu_control.h>

#include <QIcon>
#include <QString>

#include <cstdint>

namespace ct380 {

class ActiveBar;

// One tool of an ActiveBar: enabled, without caption or picture, a button until told otherwise.
class ActiveBarTool final : public MenuTool {
public:
    ActiveBarTool(ActiveBar& owner, std::int32_t id, QString key);

    std::int32_t Id() const override { return id_; }
    QString Key() const override { return key_; }
    QString Caption() const override { return caption_; }
    void SetCaption(const QString& caption) override { caption_ = caption; }
    QString Category() const override { return category_; }
    void SetCategory(const QString& category) override { category_ = category; }
    std::int16_t Style() const override { return style_; }
    // A button or a separator; any other style is error 380.
    void SetStyle(std::int16_t style) override;
    bool Enabled() const override { return enabled_; }
    void SetEnabled(bool enabled) override { enabled_ = enabled; }
    // An index other than 0 is error 381.
    QIcon Picture(std::int32_t index) const override;
    void SetPicture(std::int32_t index, const QIcon& picture) override;
    QString AccessibleName() const override;

    // The control the tool belongs to; error 5 once the tool has been removed from it.
    ActiveBar& Owner() const;
    bool IsOwned() const noexcept { return owner_ != nullptr; }

private:
    friend class ActiveBarTools;

    void Detach() noexcept { owner_ = nullptr; }

    ActiveBar* owner_;
    std::int32_t id_;
    QString key_;
    QString caption_;
    QString category_;
    QIcon picture_;
    std::int16_t style_ = menu_tool_style::Button;
    bool enabled_ = true;
};

} // namespace ct380
