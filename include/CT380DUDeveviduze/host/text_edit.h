// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <CT380DUDeveviduze/ct380_export.h>

#include <CT380DUDeveviduze/host/com_error.h>

#include <QString>

#include <cstdint>

namespace ct380 {

/// The text-edit object of a text box: its text, the selection, and the character and paragraph
/// format of the selected text. TextSize is the character height in metres.
class CT380_EXPORT TextEdit {
public:
    virtual ~TextEdit() = default;

    /// The text.
    virtual QString Text() const { RaiseNotSupported(); }
    /// Replaces the text.
    virtual void SetText(const QString&) { RaiseNotSupported(); }

    /// Selects `length` characters from `start` (0-based) in the given selection unit; the unit
    /// text_select_unit::WholeText selects all of the text whatever the other two say.
    virtual void SetSelect(std::int16_t /*start*/, std::int16_t /*length*/, std::int32_t /*unit*/)
    {
        RaiseNotSupported();
    }

    /// The paragraphs' alignment.
    virtual std::int16_t ParagraphAlignment() const { RaiseNotSupported(); }
    /// Sets the paragraphs' alignment.
    virtual void SetParagraphAlignment(std::int16_t) { RaiseNotSupported(); }
    /// The text colour (an engine colour).
    virtual std::int32_t Color() const { RaiseNotSupported(); }
    /// Sets the text colour (an engine colour).
    virtual void SetColor(std::int32_t) { RaiseNotSupported(); }
    /// The text size.
    virtual double TextSize() const { RaiseNotSupported(); }
    /// Sets the text size.
    virtual void SetTextSize(double) { RaiseNotSupported(); }
    /// Whether the text is underlined.
    virtual bool Underline() const { RaiseNotSupported(); }
    /// Underlines the text or not.
    virtual void SetUnderline(bool) { RaiseNotSupported(); }
    /// Whether the text is bold.
    virtual bool Bold() const { RaiseNotSupported(); }
    /// Makes the text bold or not.
    virtual void SetBold(bool) { RaiseNotSupported(); }
    /// Whether the text is italic.
    virtual bool Italic() const { RaiseNotSupported(); }
    /// Makes the text italic or not.
    virtual void SetItalic(bool) { RaiseNotSupported(); }
    /// The font's name.
    virtual QString Font() const { RaiseNotSupported(); }
    /// Sets the font by name.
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
