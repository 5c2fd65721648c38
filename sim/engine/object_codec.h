// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <nlohmann/json.hpp>

#include <memory>
#include <vector>

// Drawing objects as JSON, for the clipboard, for duplicating objects and for diagram files.
//
// One object: {"kind": "Line", "id": 7, "state": {...}, "members": [...]}, where "state" is the
// kind's own state (its WriteState) and "members" holds a composite's
// members the same way. A list: {"objects": [...], "links": {"<id>": {...}}}, where "links"
// holds, per object, its references to other objects by id (a smart label's attached and
// reported objects).
namespace ct380::sim {

class SimDrawing;
class SimDrawingObject;

enum class ObjectIds {
    // The objects keep the ids of the text (loading a drawing); an id in use is malformed.
    Keep,
    // The objects take new ids (pasting, cloning); links among them follow them, links to
    // objects outside the list keep pointing at those.
    Renumber,
};

nlohmann::json EncodeObject(const SimDrawingObject& object);
// Adds the object's references to other objects, and its members', to a list's "links".
void EncodeLinks(const SimDrawingObject& object, nlohmann::json& links);
nlohmann::json EncodeObjects(const std::vector<std::shared_ptr<SimDrawingObject>>& objects);

// New objects of the drawing from a list, members in place, not on any sheet. Raises ComError
// 321 for a text that is no valid list, naming the JSON pointer of the entry at fault within
// the list ("/objects/3/state/width: ...").
std::vector<std::shared_ptr<SimDrawingObject>>
DecodeObjects(SimDrawing& drawing, const nlohmann::json& list, ObjectIds ids);

// The same from an array of objects and their links (none when null), for a reader that
// names the place itself: raises json_state::EntryError at the entry at fault.
std::vector<std::shared_ptr<SimDrawingObject>> ReadObjects(SimDrawing& drawing,
                                                           const nlohmann::json& objects,
                                                           const nlohmann::json* links,
                                                           ObjectIds ids);

} // namespace ct380::sim
