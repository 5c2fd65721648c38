/*
 * Names the numbers used for drawing object types, unit kinds, proxy kinds and the absence of a
 * colour. They are signed 32-bit constants, so they compare directly with what members such as
 * DrawingObject::Type and ICTObject::Kind return.
 */
#pragma once

#include <cstdint>

namespace ct380 {

// The engine's Type codes of drawing objects, as the signed 32-bit values it reports.
inline constexpr std::int32_t ObjectTypeArrow = static_cast<std::int32_t>(0xD69F42DFu);
// This code is below 0x80000000 and fits the signed type as it stands. Codes with the top bit set
// are written unsigned and cast, which makes them negative.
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

// Checks the wrap to negative: 0xD69F42DF is 3600761567, and less 4294967296 that is -694205729.
static_assert(ObjectTypeArrow == -694205729);
static_assert(ObjectTypePoint == -1728529392);
static_assert(ObjectTypeDrawingWindow == -945616692);

// Unit kinds of FormatUnit and ParseUnitValue.
inline constexpr std::int32_t UnitKindDistance = 1;
inline constexpr std::int32_t UnitKindAngle = 2;

// Kind of a represented-object proxy.
namespace object_kind {
inline constexpr std::int32_t Document = 0;
inline constexpr std::int32_t AnnotationItem = 1;
inline constexpr std::int32_t EquipmentItem = 2;
inline constexpr std::int32_t Connector = 3;
inline constexpr std::int32_t Label = 5;
// The numbers have gaps (4, 6 and 7 have no name here), so they can't be treated as a range.
inline constexpr std::int32_t HoldCloud = 8;
// A value of its own: a test for AnnotationItem alone does not match it.
inline constexpr std::int32_t AnnotationItemAlternate = 9;
inline constexpr std::int32_t SheetConnector = 10;
inline constexpr std::int32_t EquipmentItemAlternate = 11;
} // namespace object_kind

// The engine's colour for "no colour".
inline constexpr std::int32_t NoColour = static_cast<std::int32_t>(0x80000000u);

} // namespace ct380
