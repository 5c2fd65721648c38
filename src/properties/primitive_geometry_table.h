// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include "properties/properties_state.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace ct380 {

class DrawingObject;
class PictureBox;
class TextBox;
struct PropertiesPages;

// One geometry value of a drawing primitive as the Information tab shows and writes it: a point
// in two fields (x, y) or a number in one.
struct GeometryValue {
    TextBox* xField;
    // Null for a value held in one field.
    TextBox* yField;
    std::int32_t unitKind;
    void (*read)(const DrawingObject& object, double& x, double& y);
    void (*write)(DrawingObject& object, double x, double y);
    // The edit mark that makes OK write the value; null when it is written every time.
    bool PropertiesState::*mark;
};

// The kinds of primitive whose geometry the Information tab shows in one of the sub-pages of
// picInfoAnnotation, with their values in the order they are shown, focused and written.
struct PrimitiveKind {
    std::int32_t type;
    std::int32_t captionId;
    PictureBox* frame;
    std::vector<GeometryValue> values;
};

// The kind of that Type code with the controls of its page, or none for the codes without a
// geometry page.
std::optional<PrimitiveKind> PrimitiveKindOf(const PropertiesPages& pages, std::int32_t type);

} // namespace ct380
