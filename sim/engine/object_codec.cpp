#include "sim/engine/object_codec.h"

#include "host/com_error.h"
#include "sim/engine/engine_errors.h"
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
    return [=](SimDrawing& drawing, std::int64_t id) -> std::shared_ptr<SimDrawingObject> {
        return id == 0 ? drawing.Create<T>(args...) : drawing.CreateWithId<T>(id, args...);
    };
}

const std::map<std::string, Factory, std::less<>>& Factories()
{
    constexpr double Unit = 1.0;
    constexpr double QuarterTurn = geometry::Pi / 2.0;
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

void CollectLinks(const SimDrawingObject& object, nlohmann::json& links)
{
    nlohmann::json own = nlohmann::json::object();
    object.WriteLinks(own);
    if (!own.empty())
        links[std::to_string(object.ObjectId())] = own;
    if (const auto* members = object.Members()) {
        for (const auto& member : members->Items())
            CollectLinks(*member, links);
    }
}

[[noreturn]] void RaiseMalformed(const QString& place, const QString& what)
{
    throw ComError(engine_error::InvalidFileFormat, QStringLiteral("%1: %2").arg(place, what),
                   EngineErrorSource());
}

class Decoder {
public:
    Decoder(SimDrawing& drawing, ObjectIds ids) : drawing_(drawing), ids_(ids) {}

    std::shared_ptr<SimDrawingObject> Object(const nlohmann::json& entry, const QString& place)
    {
        try {
            return Read(entry, place);
        } catch (const nlohmann::json::exception& e) {
            RaiseMalformed(place, QString::fromUtf8(e.what()));
        }
    }

    void Links(const nlohmann::json& links)
    {
        const ObjectLookup lookup = [this](std::int64_t id) {
            const auto it = renumbered_.find(id);
            return it != renumbered_.end() ? it->second : drawing_.ObjectById(id);
        };
        for (const auto& [oldId, object] : decoded_) {
            const auto it = links.find(std::to_string(oldId));
            if (it == links.end())
                continue;
            try {
                object->ReadLinks(*it, lookup);
            } catch (const nlohmann::json::exception& e) {
                RaiseMalformed(QStringLiteral("links of object %1").arg(oldId),
                               QString::fromUtf8(e.what()));
            }
        }
    }

private:
    std::shared_ptr<SimDrawingObject> Read(const nlohmann::json& entry, const QString& place)
    {
        const auto kind = entry.at("kind").get<std::string>();
        const auto oldId = entry.at("id").get<std::int64_t>();
        const QString where = QStringLiteral("%1 (id %2, %3)")
                                  .arg(place)
                                  .arg(oldId)
                                  .arg(QString::fromStdString(kind));
        const auto factory = Factories().find(kind);
        if (factory == Factories().end())
            RaiseMalformed(where, QStringLiteral("unknown kind"));
        std::shared_ptr<SimDrawingObject> object;
        try {
            object = factory->second(drawing_, ids_ == ObjectIds::Keep ? oldId : 0);
            if (const auto members = entry.find("members"); members != entry.end()) {
                int index = 0;
                for (const auto& member : *members)
                    object->AddMember(
                        Read(member, QStringLiteral("%1, member %2").arg(where).arg(++index)));
            }
            object->ReadState(entry.at("state"));
        } catch (const ComError& e) {
            if (e.Number() == engine_error::InvalidFileFormat)
                throw;
            RaiseMalformed(where, e.Description());
        } catch (const nlohmann::json::exception& e) {
            RaiseMalformed(where, QString::fromUtf8(e.what()));
        }
        renumbered_[oldId] = object;
        decoded_.emplace_back(oldId, object);
        return object;
    }

    SimDrawing& drawing_;
    ObjectIds ids_;
    std::unordered_map<std::int64_t, std::shared_ptr<SimDrawingObject>> renumbered_;
    std::vector<std::pair<std::int64_t, std::shared_ptr<SimDrawingObject>>> decoded_;
};

} // namespace

nlohmann::json EncodeObject(const SimDrawingObject& object)
{
    nlohmann::json entry{{"kind", std::string(object.KindName())}, {"id", object.ObjectId()}};
    object.WriteState(entry["state"]);
    if (const auto* members = object.Members()) {
        auto list = nlohmann::json::array();
        for (const auto& member : members->Items())
            list.push_back(EncodeObject(*member));
        entry["members"] = list;
    }
    return entry;
}

nlohmann::json EncodeObjects(const std::vector<std::shared_ptr<SimDrawingObject>>& objects)
{
    auto list = nlohmann::json::array();
    auto links = nlohmann::json::object();
    for (const auto& object : objects) {
        list.push_back(EncodeObject(*object));
        CollectLinks(*object, links);
    }
    return {{"objects", list}, {"links", links}};
}

std::vector<std::shared_ptr<SimDrawingObject>>
DecodeObjects(SimDrawing& drawing, const nlohmann::json& list, ObjectIds ids)
{
    if (!list.is_object() || !list.contains("objects") || !list.at("objects").is_array())
        RaiseMalformed(QStringLiteral("object list"), QStringLiteral("no \"objects\" array"));
    Decoder decoder(drawing, ids);
    std::vector<std::shared_ptr<SimDrawingObject>> objects;
    int index = 0;
    for (const auto& entry : list.at("objects"))
        objects.push_back(decoder.Object(entry, QStringLiteral("object %1").arg(++index)));
    if (const auto links = list.find("links"); links != list.end())
        decoder.Links(*links);
    return objects;
}

} // namespace ct380::sim
