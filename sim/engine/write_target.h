// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <memory>

namespace ct380::sim {

class SimDrawing;
class SimDrawingObject;

// Where a part of a drawing (a style, an attribute, a text edit, a frame's format) reports a
// change before making it: the drawing, and the object the part belongs to, whose state the
// drawing's open undo step then records. The drawing's own named styles belong to no object.
struct WriteTarget {
    std::weak_ptr<SimDrawing> drawing;
    const SimDrawingObject* object = nullptr;
};

// SimDrawing::BeginWrite on the target's drawing for its object; a part of no drawing takes any
// change.
void BeginWriteOn(const WriteTarget& target);

} // namespace ct380::sim
