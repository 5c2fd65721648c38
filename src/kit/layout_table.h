// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>
#include <utility>

namespace ct380 {

class CheckBox;
class ColourTool;
class ComboBox;
class CommandButton;
class Control;
class Form;
class Frame;
class ImageCombo;
class ImageList;
class Label;
class ListView;
class OptionButton;
class PictureBox;
class TabStrip;
class TextBox;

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
    ListView,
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

// Builds one row after another, remembering the container of the last run of rows.
class LayoutBuilder {
public:
    explicit LayoutBuilder(Form& form) : form_(form) {}
    Control& Add(const LayoutRow& row);

private:
    Form& form_;
    const char* containerName_ = nullptr;
    Control* container_ = nullptr;
};

// The control class each kind of row makes.
template <class T> constexpr bool MadeBy(ControlKind kind) noexcept
{
    using K = ControlKind;
    if constexpr (std::is_same_v<T, Label>)
        return kind == K::Label;
    else if constexpr (std::is_same_v<T, TextBox>)
        return kind == K::TextBox;
    else if constexpr (std::is_same_v<T, ComboBox>)
        return kind == K::ComboBox || kind == K::ComboBoxList;
    else if constexpr (std::is_same_v<T, CheckBox>)
        return kind == K::CheckBox;
    else if constexpr (std::is_same_v<T, OptionButton>)
        return kind == K::OptionButton;
    else if constexpr (std::is_same_v<T, CommandButton>)
        return kind == K::CommandButton;
    else if constexpr (std::is_same_v<T, Frame>)
        return kind == K::Frame;
    else if constexpr (std::is_same_v<T, PictureBox>)
        return kind == K::PictureBox;
    else if constexpr (std::is_same_v<T, TabStrip>)
        return kind == K::TabStrip;
    else if constexpr (std::is_same_v<T, ColourTool>)
        return kind == K::ColourTool;
    else if constexpr (std::is_same_v<T, ImageCombo>)
        return kind == K::ImageCombo;
    else if constexpr (std::is_same_v<T, ImageList>)
        return kind == K::ImageList;
    else if constexpr (std::is_same_v<T, ListView>)
        return kind == K::ListView;
    else
        return false;
}

namespace layout_detail {

// The control of row I, given to the page member it initialises as that member's type: the
// compiler checks that the row makes a control of that class.
template <const auto& Rows, std::size_t I> struct RowControl {
    Control& control;
    template <class T> operator T&() const noexcept
    {
        static_assert(MadeBy<T>(Rows[I].kind), "a page member's type differs from its row's kind");
        return static_cast<T&>(control);
    }
};

template <class Page, const auto& Rows, std::size_t... I>
Page BuildPage(Form& form, std::index_sequence<I...>)
{
    LayoutBuilder builder(form);
    // A braced list runs its initialisers in order, so the rows are built in table order.
    return Page{RowControl<Rows, I>{builder.Add(Rows[I])}...};
}

} // namespace layout_detail

// A page: a struct of references to its controls, one member for each row of its table and in
// the table's order. The compiler checks that the page has as many members as the table rows
// and that each member is of the class its row makes; code then names page.txtCircleR, never
// a string.
template <class Page, const auto& Rows> Page BuildPage(Form& form)
{
    return layout_detail::BuildPage<Page, Rows>(form, std::make_index_sequence<std::size(Rows)>{});
}

} // namespace ct380
