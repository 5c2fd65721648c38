// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "sim/engine/write_target.h"
#include <CT380DUDeveviduze/host/text_edit.h>

#include <nlohmann/json_fwd.hpp>

#include <memory>

namespace ct380::sim {

class SimDrawing;

// A text box's text and its one character and paragraph format. The format members read and
// write the format of the selection; as the stand-in keeps a single format per text box, that
// is the format of the whole text whatever is selected.
class SimTextEdit final : public TextEdit {
public:
    static constexpr const char* DefaultFont = "DejaVu Sans";
    static constexpr double DefaultTextSize = 0.0025;

    QString Text() const override;
    void SetText(const QString& text) override;
    // A negative start or length, or a unit outside text_select_unit, raises error 5.
    void SetSelect(std::int16_t start, std::int16_t length, std::int32_t unit) override;
    std::int16_t ParagraphAlignment() const override;
    void SetParagraphAlignment(std::int16_t alignment) override;
    std::int32_t Color() const override;
    void SetColor(std::int32_t color) override;
    double TextSize() const override;
    void SetTextSize(double size) override;
    bool Underline() const override;
    void SetUnderline(bool underline) override;
    bool Bold() const override;
    void SetBold(bool bold) override;
    bool Italic() const override;
    void SetItalic(bool italic) override;
    QString Font() const override;
    void SetFont(const QString& font) override;

    const QString& Content() const noexcept { return text_; }
    void SetContent(QString text) { text_ = std::move(text); }
    std::int16_t SelectionStart() const noexcept { return selectionStart_; }
    std::int16_t SelectionLength() const noexcept { return selectionLength_; }
    std::int32_t SelectionUnit() const noexcept { return selectionUnit_; }
    std::int16_t Alignment() const noexcept { return alignment_; }
    std::int32_t TextColor() const noexcept { return color_; }
    double Size() const noexcept { return size_; }
    bool IsUnderlined() const noexcept { return underline_; }
    bool IsBold() const noexcept { return bold_; }
    bool IsItalic() const noexcept { return italic_; }
    const QString& FontName() const noexcept { return font_; }

    void Write(nlohmann::json& state) const;
    void Read(const nlohmann::json& state);
    void SetTarget(WriteTarget target) { target_ = std::move(target); }

private:
    QString text_;
    std::int16_t selectionStart_ = 0;
    std::int16_t selectionLength_ = 0;
    std::int32_t selectionUnit_ = text_select_unit::Characters;
    std::int16_t alignment_ = 0;
    std::int32_t color_ = 0;
    double size_ = DefaultTextSize;
    bool underline_ = false;
    bool bold_ = false;
    bool italic_ = false;
    QString font_ = QString::fromLatin1(DefaultFont);
    WriteTarget target_;
};

} // namespace ct380::sim
