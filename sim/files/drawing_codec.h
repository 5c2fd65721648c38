#pragma once

#include <nlohmann/json.hpp>

#include <memory>

namespace ct380::sim {

class JsonEntry;
class SimDrawing;

// The engine's half of a diagram file: the drawing's settings, named line styles, its own dash
// patterns, its window, and its sheets with their objects (in display order, through the
// object codec) and the objects' references to each other by id.
nlohmann::json EncodeDrawing(const SimDrawing& drawing);

// A new drawing from a file's "drawing" entry, open in no engine. Raises json_state::EntryError at
// the bad entry; an object reference to an id that no object of the file has is malformed too.
std::shared_ptr<SimDrawing> DecodeDrawing(const JsonEntry& entry);

} // namespace ct380::sim
