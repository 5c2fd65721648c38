// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include "properties/properties_state.h"

#include <cstdint>
#include <vector>

namespace ct380 {

class Control;
struct PropertiesPages;

// How a field is checked when it loses the focus.
enum class FieldCheck {
    Distance, // FormatUnits as a distance
    Angle,    // FormatUnits as an angle
    List,     // the text must be one of the list's entries
    Width,    // a width combo, reformatted through the hidden text box
    Fixed,    // a plain number shown with two decimals
    Free,     // any text; only remembered on focus
    None,     // no focus handlers
};

// What a change of the field marks for OK to write back.
namespace field_mark {
inline constexpr std::uint32_t Info = 1u << 0;
inline constexpr std::uint32_t Category = 1u << 1;
inline constexpr std::uint32_t Format = 1u << 2;
inline constexpr std::uint32_t Paragraph = 1u << 3;
inline constexpr std::uint32_t Sheet = 1u << 4;
inline constexpr std::uint32_t StartPoint = 1u << 5;
inline constexpr std::uint32_t CenterPoint = 1u << 6;
inline constexpr std::uint32_t EndPoint = 1u << 7;
inline constexpr std::uint32_t Angle = 1u << 8;
inline constexpr std::uint32_t Length = 1u << 9;
inline constexpr std::uint32_t Radius = 1u << 10;
inline constexpr std::uint32_t StartAngle = 1u << 11;
inline constexpr std::uint32_t SweepAngle = 1u << 12;
inline constexpr std::uint32_t PrimaryAxis = 1u << 13;
inline constexpr std::uint32_t SecondaryAxis = 1u << 14;
} // namespace field_mark

// One editable field of the dialog. With a set-up position, a change marks only when the
// list position (or selected item) differs from the one the area recorded at setup.
struct FieldRow {
    Control* field;
    // The page or frame the field sits in.
    Control* frame;
    FieldCheck check;
    std::uint32_t marks;
    std::int16_t PropertiesState::*setUpPosition = nullptr;
};

// Every field of the dialog whose pages those are; the form keeps its own (frmProperties::Fields).
std::vector<FieldRow> FieldTable(const PropertiesPages& pages);

// The state flag each mark sets.
bool PropertiesState::*MarkFlag(std::uint32_t mark);

} // namespace ct380
