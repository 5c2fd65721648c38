// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <QString>

#include <memory>
#include <vector>

namespace ct380::sim {

class SimDrawing;
class SimDrawingObject;

// Drawing objects on the system clipboard: their JSON list (object_codec.h) under
// ObjectsMimeType, and one line of plain text per object for other programs.
namespace object_clipboard {

inline constexpr const char* ObjectsMimeType = "application/x-ct380-ostra-objects";

// Raises ComError when there is no clipboard (no GUI application).
void Copy(const std::vector<std::shared_ptr<SimDrawingObject>>& objects);

// New objects of the drawing from the clipboard, not yet on a sheet: the objects it holds, or
// else a text box with its plain text at `textOrigin`; none when it holds neither.
std::vector<std::shared_ptr<SimDrawingObject>> Paste(SimDrawing& drawing, double textOriginX,
                                                     double textOriginY);

} // namespace object_clipboard
} // namespace ct380::sim
