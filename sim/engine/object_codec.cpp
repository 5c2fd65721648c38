// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "sim/engine/object_codec.h"

#include "sim/engine/engine_errors.h"
#include "sim/engine/json_state.h"
#include "sim/engine/object_list.h"
#include "sim/engine/sim_arc.h"
#include "sim/engine/sim_arrow.h"
#include "sim/engine/sim_circle.h"
#include "sim/engine/sim_connector.h"
#include "sim/engine/sim_drawing.h"
#include "sim/engine/sim_ellipse.h"
#include "sim/engine/sim_elliptical_arc.h"
#include "sim/engine/sim_group.h"
#include "sim/engine/sim_line.h"
#include "sim/engine/sim_line_string.h"
#include "sim/engine/sim_point.h"
#include "sim/engine/sim_rectangle.h"
#include "sim/engine/sim_smart_frame.h"
#include "sim/engine/sim_symbol.h"
#include "sim/engine/sim_text_box.h"
#include <CT380DUDeveviduze/host/com_error.h>

#include <functional>
#include <map>
#include <string>
#include <unordered_map>

namespace ct380::sim {
namespace {

using Factory = std::function<std::shared_ptr<SimDrawingObject>(SimDrawing&, std::int64_t)>;

// Every kind made with placeholder geometry; its state is read right after.
template <class T, class... Args> Factory Make(Args... args)
{
    // The arguments are captured by value because the factory outlives this call and may run many
    // times. Id 0 goes to Create, which is given no id; any other id is passed to CreateWithId.
    return [=](SimDrawing& drawing, std::int64_t id) -> std::shared_ptr<SimDrawingObject> {
        return id == 0 ? drawing.Create<T>(args...) : drawing.CreateWithId<T>(id, args...);
    };
}

const std::map<std::string, Factory, std::less<>>& Factories()
{
    constexpr double Unit = 1.0;
    constexpr double QuarterTurn = geometry::Pi / 2.0;
    // Built on the first call and shared afterwards. EncodeObject writes KindName() as the "kind",
    // so each key has to equal the name its class reports, or an encoded object could not be read
    // back.
    static const std::map<std::string, Factory, std::less<>> factories{
        {"Point", Make<SimPoint>(geometry::Point2{})},
        {"Line", Make<SimLine>(geometry::Point2{}, geometry::Point2{})},
        {"Circle", Make<SimCircle>(geometry::Point2{}, Unit)},
        {"Arc", Make<SimArc>(geometry::Point2{}, Unit, 0.0, QuarterTurn)},
        {"Ellipse", Make<SimEllipse>(geometry::Point2{}, Unit, Unit, 0.0)},
        {"EllipticalArc",
         Make<SimEllipticalArc>(geometry::Point2{}, Unit, Unit, 0.0, 0.0, QuarterTurn)},
        {"Rectangle", Make<SimRectangle>(geometry::Point2{}, Unit, Unit, 0.0)},
        {"TextBox", Make<SimTextBox>(geometry::Point2{}, QString())},
        {"Symbol", Make<SimSymbol>(QString(), geometry::Point2{})},
        {"Group", Make<SimGroup>()},
        {"Arrow", Make<SimArrow>(geometry::Point2{})},
        {"LineString", Make<SimLineString>(std::vector<Segment>{})},
        {"Connector", Make<SimConnector>()},
        {"SmartFrame", Make<SimSmartFrame>(QString(), geometry::Point2{}, geometry::Point2{})},
    };
    return factories;
}

// Rebuilds the objects of one list in two passes: Read creates them and records each under the id
// it has in the text, then Links resolves the references. A link may point to an object further
// down the list, so Links must run after the last Read. The recorded ids belong to one list, so
// each list needs its own Decoder.
class Decoder {
public:
    Decoder(SimDrawing& drawing, ObjectIds ids) : drawing_(drawing), ids_(ids) {}

    void Links(const nlohmann::json& links)
    {
        // Links carry the ids of the text, so objects of this list come first and the drawing is
        // asked only for the rest. If object 7 was pasted as 12, a link to 7 finds the new object
        // 12, while a link to 3, which is not in the list, goes to the drawing's object 3.
        const ObjectLookup lookup = [this](std::int64_t id) {
            const auto it = renumbered_.find(id);
            return it != renumbered_.end() ? it->second : drawing_.ObjectById(id);
        };
        json_state::Object(links);
        // No structured binding: clang 14, which builds the fuzz targets, cannot capture one.
        for (const auto& decoded : decoded_) {
            const auto it = links.find(std::to_string(decoded.first));
            // Objects without an entry have no links to read, and an entry whose id matches no
            // decoded object is passed over.
            if (it != links.end())
                json_state::Located(*it, [&] { decoded.second->ReadLinks(*it, lookup); });
        }
    }

    std::shared_ptr<SimDrawingObject> Read(const nlohmann::json& entry)
    {
        const nlohmann::json& kind = json_state::Member(entry, "kind");
        const nlohmann::json& id = json_state::Member(entry, "id");
        // Checked even when the objects are renumbered, since links refer to the object by this
        // id.
        const std::int64_t oldId = json_state::Id(id);
        const QString kindName = json_state::ReadText(kind);
        const auto factory = Factories().find(kindName.toStdString());
        if (factory == Factories().end())
            json_state::Fail(kind, QStringLiteral("unknown kind \"%1\"").arg(kindName));
        // Errors in creating the object, such as an id already in use, are reported at the "id"
        // member.
        const auto object = json_state::Located(
            id, [&] { return factory->second(drawing_, ids_ == ObjectIds::Keep ? oldId : 0); });
        if (const nlohmann::json* members = json_state::OptionalMember(entry, "members")) {
            for (const auto& member : json_state::Array(*members)) {
                // Members go through the same steps, nested composites included, and are recorded
                // too, so links can refer to them.
                auto read = Read(member);
                json_state::Located(member, [&] { object->AddMember(std::move(read)); });
            }
        }
        const nlohmann::json& state = json_state::Member(entry, "state");
        // Comes after the members are added, so a composite's ReadState runs with them in place.
        json_state::Located(state, [&] { object->ReadState(state); });
        // If an id occurs twice in the text, links to it resolve to the object read last, while
        // decoded_ keeps both.
        renumbered_[oldId] = object;
        decoded_.emplace_back(oldId, object);
        return object;
    }

private:
    SimDrawing& drawing_;
    ObjectIds ids_;
    // From the id in the text to the object made for it; with ObjectIds::Keep the object has that
    // same id.
    std::unordered_map<std::int64_t, std::shared_ptr<SimDrawingObject>> renumbered_;
    // In the order reading finished, members before their composite, which gives Links a fixed
    // order that the unordered map would not.
    std::vector<std::pair<std::int64_t, std::shared_ptr<SimDrawingObject>>> decoded_;
};

} // namespace

nlohmann::json EncodeObject(const SimDrawingObject& object)
{
    nlohmann::json entry;
    entry["kind"] = std::string(object.KindName());
    entry["id"] = object.ObjectId();
    // Indexing creates "state" as null before WriteState fills it, so the member Decoder::Read
    // requires is present in any case.
    object.WriteState(entry["state"]);
    // Null for a kind without members, which then gets no "members" entry; a composite with none
    // gets an empty array.
    if (const auto* members = object.Members()) {
        auto list = nlohmann::json::array();
        for (const auto& member : members->Items())
            list.push_back(EncodeObject(*member));
        entry["members"] = std::move(list);
    }
    return entry;
}

void EncodeLinks(const SimDrawingObject& object, nlohmann::json& links)
{
    nlohmann::json own = nlohmann::json::object();
    object.WriteLinks(own);
    // Only objects that have references get an entry, which keeps "links" short.
    if (!own.empty())
        links[std::to_string(object.ObjectId())] = std::move(own);
    // Members' links go into the same flat object, not under their composite: a link of member 5
    // in group 4 is stored under "5".
    if (const auto* members = object.Members()) {
        for (const auto& member : members->Items())
            EncodeLinks(*member, links);
    }
}

nlohmann::json EncodeObjects(const std::vector<std::shared_ptr<SimDrawingObject>>& objects)
{
    auto list = nlohmann::json::array();
    auto links = nlohmann::json::object();
    for (const auto& object : objects) {
        list.push_back(EncodeObject(*object));
        EncodeLinks(*object, links);
    }
    // Each inner pair starts with a string, so the library builds an object from this list, not an
    // array.
    return {{"objects", std::move(list)}, {"links", std::move(links)}};
}

std::vector<std::shared_ptr<SimDrawingObject>> ReadObjects(SimDrawing& drawing,
                                                           const nlohmann::json& objects,
                                                           const nlohmann::json* links,
                                                           ObjectIds ids)
{
    Decoder decoder(drawing, ids);
    std::vector<std::shared_ptr<SimDrawingObject>> read;
    for (const auto& entry : json_state::Array(objects))
        read.push_back(decoder.Read(entry));
    if (links)
        decoder.Links(*links);
    return read;
}

std::vector<std::shared_ptr<SimDrawingObject>>
DecodeObjects(SimDrawing& drawing, const nlohmann::json& list, ObjectIds ids)
{
    // The error holds a pointer into list, which is still alive here, so PointerTo can find the
    // place by address.
    try {
        return ReadObjects(drawing, json_state::Member(list, "objects"),
                           json_state::OptionalMember(list, "links"), ids);
    } catch (const json_state::EntryError& e) {
        RaiseInvalidFileFormat(QStringLiteral("%1: %2").arg(
            json_state::PointerTo(list, e.At()).value_or(QStringLiteral("/")), e.What()));
    }
}

} // namespace ct380::sim
