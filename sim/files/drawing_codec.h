// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "sim/files/json_text.h"

#include <nlohmann/json.hpp>

#include <memory>

namespace ct380::sim {

class JsonEntry;
class SimDrawing;

// The engine's half of a diagram file: the drawing's settings, named line styles, its own dash
// patterns, its window, and its sheets with their objects (in display order, through the
// object codec) and the objects' references to each other by id. The sheets' objects are made
// while the text is written (json_text.h), so `entry` and the drawing must outlive writing it.
void EncodeDrawing(const SimDrawing& drawing, nlohmann::json& entry, StreamedArrays& streamed);

// A new drawing from a file's "drawing" entry, open in no engine. Raises json_state::EntryError at
// the bad entry; an object reference to an id that no object of the file has is malformed too.
std::shared_ptr<SimDrawing> DecodeDrawing(const JsonEntry& entry);

} // namespace ct380::sim
