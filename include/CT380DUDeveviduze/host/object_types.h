// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <cstdint>

namespace ct380 {

/// The engine's Type codes of drawing objects, as the signed 32-bit values it reports.
inline constexpr std::int32_t ObjectTypeArrow = static_cast<std::int32_t>(0xD69F42DFu);
inline constexpr std::int32_t ObjectTypeSymbol = 0x719C2A5E;
inline constexpr std::int32_t ObjectTypePoint = static_cast<std::int32_t>(0x98F8BC10u);
inline constexpr std::int32_t ObjectTypeLine = 0x2D4E13C0;
inline constexpr std::int32_t ObjectTypeCircle = static_cast<std::int32_t>(0x902AD280u);
inline constexpr std::int32_t ObjectTypeArc = static_cast<std::int32_t>(0x9D650A00u);
inline constexpr std::int32_t ObjectTypeEllipse = static_cast<std::int32_t>(0xA3494010u);
inline constexpr std::int32_t ObjectTypeEllipticalArc = static_cast<std::int32_t>(0xDE359E40u);
inline constexpr std::int32_t ObjectTypeRectangle = 0x3643B830;
inline constexpr std::int32_t ObjectTypeTextBox = 0x777A6860;
inline constexpr std::int32_t ObjectTypeConnector = static_cast<std::int32_t>(0xD1E93B31u);
inline constexpr std::int32_t ObjectTypeDrawingWindow = static_cast<std::int32_t>(0xC7A308CCu);

/// Objects the commands do not tell apart but meet: a drawing itself, the sheet as the Parent of
/// the objects on it, groups, smart frames, and the further linear kinds (a connector's line
/// string is the first of them).
inline constexpr std::int32_t ObjectTypeDrawing = 0x0D5A3E70;
inline constexpr std::int32_t ObjectTypeSheet = 0x0D5A3E71;
inline constexpr std::int32_t ObjectTypeGroup = 0x4C3A1B20;
inline constexpr std::int32_t ObjectTypeSmartFrame = 0x1E5B7A40;
inline constexpr std::int32_t ObjectTypeLineString = static_cast<std::int32_t>(0x94834300u);
inline constexpr std::int32_t ObjectTypePolygon = 0x62618A20;
inline constexpr std::int32_t ObjectTypeBSplineCurve = 0x3750D460;
inline constexpr std::int32_t ObjectTypeCurve = static_cast<std::int32_t>(0xEA16F5E0u);
inline constexpr std::int32_t ObjectTypeComplexString = static_cast<std::int32_t>(0xCEF99550u);
inline constexpr std::int32_t ObjectTypeComplexShape = static_cast<std::int32_t>(0xDA02A6D0u);
inline constexpr std::int32_t ObjectTypePointString = static_cast<std::int32_t>(0xF875B4A0u);

static_assert(ObjectTypeArrow == -694205729);
static_assert(ObjectTypePoint == -1728529392);
static_assert(ObjectTypeDrawingWindow == -945616692);

/// Unit kinds of FormatUnit and ParseUnitValue.
inline constexpr std::int32_t UnitKindDistance = 1;
inline constexpr std::int32_t UnitKindAngle = 2;

// Values of the text-box layout properties.
namespace text_box_value {
inline constexpr std::int32_t LockAuto = 0;
inline constexpr std::int32_t LockExactly = 1;
inline constexpr std::int32_t LockAtLeast = 2;
inline constexpr std::int32_t UnitsPaper = 11;
inline constexpr std::int32_t UnitsWorld = 12;
inline constexpr std::int16_t FlowHorizontal = 0;
inline constexpr std::int16_t FlowVertical = 1;
inline constexpr std::int16_t FlowLeftToRight = 0;
inline constexpr std::int16_t FlowRightToLeft = 1;
inline constexpr std::int16_t HorizontalJustificationCount = 6;
inline constexpr std::int16_t VerticalJustificationCount = 10;
inline constexpr std::int16_t TextBoxAlignmentCount = 4;
inline constexpr std::int16_t ParagraphAlignmentCount = 3;
inline constexpr std::int32_t BorderNone = 0;
inline constexpr std::int32_t BorderShown = 1;
} // namespace text_box_value

// Modes of a text box's SetOrigin.
namespace text_origin_mode {
inline constexpr std::int16_t KeepZ = 0;
inline constexpr std::int16_t ZeroZ = 1;
} // namespace text_origin_mode

// Kind of a represented-object proxy.
namespace object_kind {
inline constexpr std::int32_t Document = 0;
inline constexpr std::int32_t AnnotationItem = 1;
inline constexpr std::int32_t EquipmentItem = 2;
inline constexpr std::int32_t Connector = 3;
inline constexpr std::int32_t Label = 5;
inline constexpr std::int32_t HoldCloud = 8;
inline constexpr std::int32_t AnnotationItemAlternate = 9;
inline constexpr std::int32_t SheetConnector = 10;
inline constexpr std::int32_t EquipmentItemAlternate = 11;
} // namespace object_kind

/// The engine's colour for "no colour".
inline constexpr std::int32_t NoColour = static_cast<std::int32_t>(0x80000000u);

} // namespace ct380
