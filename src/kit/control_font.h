// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <QString>

#include <cstdint>

class QFont;
class QWidget;

namespace ct380 {

inline constexpr std::int16_t AnsiCharset = 0;
inline constexpr std::int16_t ShiftJisCharset = 128;

// The Font of one control: reads and writes the font of the control's widget.
class ControlFont final {
public:
    explicit ControlFont(QWidget& widget) noexcept : widget_(widget) {}

    QString Name() const;
    void SetName(const QString& name);
    // In points; a size that is not positive is error 380.
    double Size() const;
    void SetSize(double points);
    bool Bold() const;
    void SetBold(bool bold);
    bool Italic() const;
    void SetItalic(bool italic);
    bool Underline() const;
    void SetUnderline(bool underline);
    bool Strikethrough() const;
    void SetStrikethrough(bool strikethrough);

    // Qt draws every script from Unicode, so the character set changes nothing on screen; it
    // is kept because forms set it and read it back.
    std::int16_t Charset() const noexcept { return charset_; }
    void SetCharset(std::int16_t charset) noexcept { charset_ = charset; }

private:
    template <class Change> void Modify(Change change);

    QWidget& widget_;
    std::int16_t charset_ = AnsiCharset;
};

} // namespace ct380
