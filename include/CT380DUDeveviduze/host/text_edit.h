// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <CT380DUDeveviduze/ct380_export.h>

#include <CT380DUDeveviduze/host/com_error.h>

#include <QString>

#include <cstdint>

namespace ct380 {

// The text-edit object of a text box: its text, the selection, and the character and paragraph
// format of the selected text. TextSize is the character height in metres.
class CT380_EXPORT TextEdit {
public:
    virtual ~TextEdit() = default;

    virtual QString Text() const { RaiseNotSupported(); }
    virtual void SetText(const QString&) { RaiseNotSupported(); }

    // Selects `length` characters from `start` (0-based) in the given selection unit; the unit
    // text_select_unit::WholeText selects all of the text whatever the other two say.
    virtual void SetSelect(std::int16_t /*start*/, std::int16_t /*length*/, std::int32_t /*unit*/)
    {
        RaiseNotSupported();
    }

    virtual std::int16_t ParagraphAlignment() const { RaiseNotSupported(); }
    virtual void SetParagraphAlignment(std::int16_t) { RaiseNotSupported(); }
    virtual std::int32_t Color() const { RaiseNotSupported(); }
    virtual void SetColor(std::int32_t) { RaiseNotSupported(); }
    virtual double TextSize() const { RaiseNotSupported(); }
    virtual void SetTextSize(double) { RaiseNotSupported(); }
    virtual bool Underline() const { RaiseNotSupported(); }
    virtual void SetUnderline(bool) { RaiseNotSupported(); }
    virtual bool Bold() const { RaiseNotSupported(); }
    virtual void SetBold(bool) { RaiseNotSupported(); }
    virtual bool Italic() const { RaiseNotSupported(); }
    virtual void SetItalic(bool) { RaiseNotSupported(); }
    virtual QString Font() const { RaiseNotSupported(); }
    virtual void SetFont(const QString&) { RaiseNotSupported(); }
};

// Selection units of SetSelect.
namespace text_select_unit {
inline constexpr std::int32_t Characters = 1;
inline constexpr std::int32_t Words = 2;
inline constexpr std::int32_t Lines = 3;
inline constexpr std::int32_t Paragraphs = 4;
inline constexpr std::int32_t WholeText = 5;
} // namespace text_select_unit

} // namespace ct380
