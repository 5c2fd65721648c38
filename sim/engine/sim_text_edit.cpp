// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "sim/engine/sim_text_edit.h"

#include "sim/engine/engine_errors.h"
#include "sim/engine/json_state.h"
#include "sim/engine/sim_drawing.h"
#include "sim/engine/value_checks.h"
#include "sim/fault_injection.h"
#include <CT380DUDeveviduze/host/object_types.h>

namespace ct380::sim {
namespace {

// Holds one run of text with a single format, and guards how host calls change it. Public getters
// and setters first report their name to the fault injector, with a property's getter and setter
// sharing one name. Setters then check the value where it has a restricted range, call
// BeginWriteOn with the shared target, and only then store. Write and Read carry the text and
// format to and from JSON without either step. RequireAlignment serves both paths, returning its
// argument so that Read can pass it as the check for a stored number; it accepts 0 up to one less
// than the count.
std::int16_t RequireAlignment(std::int16_t alignment)
{
    if (alignment < 0 || alignment >= text_box_value::ParagraphAlignmentCount)
        RaiseInvalidValue(QStringLiteral("paragraph alignment %1").arg(alignment));
    return alignment;
}

} // namespace

QString SimTextEdit::Text() const
{
    FaultInjector::Touch("TextEdit.Text");
    return text_;
}

void SimTextEdit::SetText(const QString& text)
{
    FaultInjector::Touch("TextEdit.Text");
    // The write is begun while the old text is still in place; if that call throws, the text stays
    // unchanged.
    BeginWriteOn(target_);
    text_ = text;
}

// The selection is no part of the saved state, so no write is begun on the target. The text's
// length is not consulted: start 10 on a three-character text is stored as given.
void SimTextEdit::SetSelect(std::int16_t start, std::int16_t length, std::int32_t unit)
{
    FaultInjector::Touch("TextEdit.SetSelect");
    if (start < 0 || length < 0)
        RaiseInvalidCall(QStringLiteral("a selection cannot start or run before the text"));
    if (unit < text_select_unit::Characters || unit > text_select_unit::WholeText)
        RaiseInvalidCall(QStringLiteral("selection unit %1").arg(unit));
    // Both checks come before the first assignment, so a refused call leaves the previous
    // selection whole.
    selectionStart_ = start;
    selectionLength_ = length;
    selectionUnit_ = unit;
}

std::int16_t SimTextEdit::ParagraphAlignment() const
{
    FaultInjector::Touch("TextEdit.ParagraphAlignment");
    return alignment_;
}

void SimTextEdit::SetParagraphAlignment(std::int16_t alignment)
{
    FaultInjector::Touch("TextEdit.ParagraphAlignment");
    // Checked ahead of BeginWriteOn, so a refused alignment never begins a write.
    RequireAlignment(alignment);
    BeginWriteOn(target_);
    alignment_ = alignment;
}

std::int32_t SimTextEdit::Color() const
{
    FaultInjector::Touch("TextEdit.Color");
    return color_;
}

void SimTextEdit::SetColor(std::int32_t color)
{
    FaultInjector::Touch("TextEdit.Color");
    BeginWriteOn(target_);
    color_ = color;
}

double SimTextEdit::TextSize() const
{
    FaultInjector::Touch("TextEdit.TextSize");
    return size_;
}

void SimTextEdit::SetTextSize(double size)
{
    FaultInjector::Touch("TextEdit.TextSize");
    value_checks::Positive(size, "a text size");
    BeginWriteOn(target_);
    size_ = size;
}

bool SimTextEdit::Underline() const
{
    FaultInjector::Touch("TextEdit.Underline");
    return underline_;
}

void SimTextEdit::SetUnderline(bool underline)
{
    FaultInjector::Touch("TextEdit.Underline");
    BeginWriteOn(target_);
    underline_ = underline;
}

bool SimTextEdit::Bold() const
{
    FaultInjector::Touch("TextEdit.Bold");
    return bold_;
}

void SimTextEdit::SetBold(bool bold)
{
    FaultInjector::Touch("TextEdit.Bold");
    BeginWriteOn(target_);
    bold_ = bold;
}

bool SimTextEdit::Italic() const
{
    FaultInjector::Touch("TextEdit.Italic");
    return italic_;
}

void SimTextEdit::SetItalic(bool italic)
{
    FaultInjector::Touch("TextEdit.Italic");
    BeginWriteOn(target_);
    italic_ = italic;
}

QString SimTextEdit::Font() const
{
    FaultInjector::Touch("TextEdit.Font");
    return font_;
}

void SimTextEdit::SetFont(const QString& font)
{
    FaultInjector::Touch("TextEdit.Font");
    // Trimming serves the test only: a name of blanks is refused, while " Serif " is stored with
    // its spaces.
    if (font.trimmed().isEmpty())
        RaiseInvalidValue(QStringLiteral("a font needs a name"));
    BeginWriteOn(target_);
    font_ = font;
}

void SimTextEdit::Write(nlohmann::json& state) const
{
    // Replaces whatever the caller's value held, so no old keys survive. The keys below must match
    // those in Read.
    state = nlohmann::json::object();
    state["text"] = json_state::Text(text_);
    state["font"] = json_state::Text(font_);
    state["size"] = size_;
    state["color"] = color_;
    state["bold"] = bold_;
    state["italic"] = italic_;
    state["underline"] = underline_;
    state["paragraphAlignment"] = alignment_;
}

void SimTextEdit::Read(const nlohmann::json& state)
{
    text_ = json_state::ReadText(state, "text");
    font_ = json_state::ReadText(state, "font");
    // Uses the same positive check as SetTextSize, so a loaded size obeys the rule of one set by a
    // call.
    size_ = json_state::Number(state, "size", value_checks::Positive, "a text size");
    color_ = json_state::Integer<std::int32_t>(state, "color");
    bold_ = json_state::Flag(state, "bold");
    italic_ = json_state::Flag(state, "italic");
    underline_ = json_state::Flag(state, "underline");
    alignment_ = json_state::Integer<std::int16_t>(state, "paragraphAlignment", RequireAlignment);
}

} // namespace ct380::sim
