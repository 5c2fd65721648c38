// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <QString>

#include <cstdint>
#include <span>

namespace ct380 {

class Form;

// The kinds of control a layout table can place.
enum class ControlKind {
    Label,
    TextBox,
    ComboBox,     // free text with a list to pick from
    ComboBoxList, // list only
    CheckBox,
    OptionButton,
    CommandButton,
    Frame,
    PictureBox, // borderless: the pages of a form
    TabStrip,
    ColourTool,
    ImageCombo,
    ImageList,
};

// Design-time settings a row may carry beyond its place.
namespace layout_flag {
inline constexpr std::uint32_t None = 0;
inline constexpr std::uint32_t Hidden = 1u << 0;
inline constexpr std::uint32_t Disabled = 1u << 1;
inline constexpr std::uint32_t DefaultButton = 1u << 2;
inline constexpr std::uint32_t CancelButton = 1u << 3;
inline constexpr std::uint32_t Sorted = 1u << 4;
inline constexpr std::uint32_t Locked = 1u << 5;
inline constexpr std::uint32_t ButtonFace = 1u << 6; // button-face background
inline constexpr std::uint32_t DockBottom = 1u << 7; // picture box along the form's bottom
inline constexpr std::uint32_t Selected = 1u << 8;   // option button chosen, check box ticked
} // namespace layout_flag

struct TwipsRect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

// One control of a form as its design has it: what it is, its name, its caption (a text box's
// or combo's text), where it stands in twips inside its container (empty: the form itself).
struct LayoutRow {
    ControlKind kind;
    const char* name;
    const char* caption;
    TwipsRect place;
    const char* container = "";
    std::int16_t index = -1; // element of a control array
    std::uint32_t flags = layout_flag::None;
};

// Creates the rows' controls on the form in table order, so a container's row must come
// before the rows it holds, and a label just before the field it names.
void BuildLayout(Form& form, std::span<const LayoutRow> rows);

} // namespace ct380
