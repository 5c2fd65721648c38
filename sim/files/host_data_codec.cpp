// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "sim/files/host_data_codec.h"

#include "sim/engine/json_state.h"
#include "sim/engine/sim_drawing.h"
#include "sim/files/json_entry.h"
#include "sim/host/sim_category.h"
#include "sim/host/sim_database.h"
#include "sim/host/sim_diagram.h"
#include "sim/host/sim_proxy.h"

#include <set>

namespace ct380::sim {
namespace {

using json_state::Text;

// The drawing object a proxy shows, when it is one on a sheet of this drawing.
std::shared_ptr<SimDrawingObject> SavedGraphic(const SimProxy& proxy, const SimDrawing& drawing)
{
    // The cast gives null when the proxy has no graphic or one of another type, so the null test
    // must come first. The drawing is compared by address: an object of another drawing does not
    // count, even with an equal id.
    auto object = std::dynamic_pointer_cast<SimDrawingObject>(proxy.SimGraphic().shared());
    if (!object || object->OwningDrawing().get() != &drawing || !object->IsOnSheet())
        return nullptr;
    return object;
}

// An empty text leaves its key out, which keeps the file small. It suits only fields that
// DecodeRepresented or DecodeHostData reads back with an empty fallback.
void PutText(nlohmann::json& entry, const char* key, const QString& text)
{
    if (!text.isEmpty())
        entry[key] = Text(text);
}

// Here absent and empty are different: no value leaves the key out, while an empty text is written
// as such. OptionalText restores the same distinction on reading.
void PutOptional(nlohmann::json& entry, const char* key, const std::optional<QString>& text)
{
    if (text)
        entry[key] = Text(*text);
}

nlohmann::json EncodeProxy(const SimProxy& proxy, std::int64_t graphicId, const SimDrawing& drawing)
{
    const ProxyDetails& details = proxy.Details();
    nlohmann::json entry;
    entry["graphic"] = graphicId;
    entry["kind"] = details.kind;
    // The category is written even when empty, because DecodeRepresented falls back to the default
    // category of ProxyDetails and not to an empty text. Leaving out an empty one could bring it
    // back as that default.
    entry["category"] = Text(details.category);
    PutText(entry, "itemId", details.itemId);
    PutText(entry, "itemTag", details.itemTag);
    PutText(entry, "itemName", details.itemName);
    PutText(entry, "itemClass", details.itemClass);
    PutText(entry, "objectClass", details.objectClass);
    PutText(entry, "loopCode", details.loopCode);
    // The test is for presence, not for the value, so an item kind of 0 is still written.
    if (details.itemKind)
        entry["itemKind"] = *details.itemKind;
    if (details.extendsMenu)
        entry["extendsMenu"] = true;
    // The label holds its object weakly, so lock gives null once that proxy is gone. The reference
    // is stored as the id of the other proxy's graphic, and only if that graphic is on a sheet.
    // Otherwise the key is dropped and the label is saved as reporting nothing.
    if (const auto reported = details.labelled.lock()) {
        if (const auto labelled = SavedGraphic(*reported, drawing))
            entry["labelled"] = labelled->ObjectId();
    }
    if (details.symbol) {
        nlohmann::json& symbol = entry["symbol"];
        symbol["symbolKind"] = Text(details.symbol->symbolKind);
        symbol["connectionNames"] = Text(details.symbol->connectionNames);
        symbol["unconnected"] = details.symbol->unconnected;
    }
    return entry;
}

nlohmann::json EncodeDetails(const DiagramDetails& details)
{
    auto defaults = nlohmann::json::array();
    for (const QString& name : details.defaultCategories)
        defaults.push_back(Text(name));
    return {{"identifier", Text(details.identifier)},
            {"name", Text(details.name)},
            {"linked", details.linked},
            {"revisionStatus", Text(details.revisionStatus)},
            {"caseId", details.caseId},
            {"readOnly", details.readOnly},
            {"templateKey", Text(details.templateKey)},
            {"defaultCategories", defaults}};
}

DiagramDetails DecodeDetails(const JsonEntry& entry)
{
    // Reading starts from the defaults of DiagramDetails, and each optional key passes the current
    // value as its fallback. Only the identifier, the name and the linked flag must be present.
    DiagramDetails details;
    details.identifier = entry.Member("identifier").Text();
    // Trimming serves the test only: an identifier of blanks alone is refused, but one with blanks
    // around it is kept exactly as written.
    if (details.identifier.trimmed().isEmpty())
        entry.Member("identifier").Fail(QStringLiteral("a diagram needs an identifier"));
    details.name = entry.Member("name").Text();
    details.linked = entry.Member("linked").Flag();
    details.revisionStatus = entry.TextOr("revisionStatus", details.revisionStatus);
    details.caseId = entry.Int32Or("caseId", details.caseId);
    details.readOnly = entry.FlagOr("readOnly", details.readOnly);
    details.templateKey = entry.TextOr("templateKey", details.templateKey);
    if (const auto defaults = entry.OptionalMember("defaultCategories")) {
        // A list in the file replaces the default categories instead of adding to them, so an
        // empty list leaves none. Without the key the defaults stay.
        details.defaultCategories.clear();
        for (const JsonEntry& name : defaults->Items())
            details.defaultCategories << name.Text();
    }
    return details;
}

// The id is looked up among all objects of the drawing, so the drawing must be decoded, with its
// ids kept, before any host data is read.
std::shared_ptr<SimDrawingObject> GraphicById(const JsonEntry& entry, const SimDrawing& drawing)
{
    const std::int64_t id = entry.Int64();
    auto object = drawing.ObjectById(id);
    if (!object)
        entry.Fail(QStringLiteral("no drawing object has the id %1").arg(id));
    return object;
}

RepresentedObjectData DecodeRepresented(const JsonEntry& entry, const SimDrawing& drawing)
{
    RepresentedObjectData data;
    data.graphic = GraphicById(entry.Member("graphic"), drawing);
    ProxyDetails& details = data.details;
    details.kind = entry.Member("kind").Int32();
    details.itemId = entry.TextOr("itemId", {});
    details.itemTag = entry.TextOr("itemTag", {});
    details.itemName = entry.TextOr("itemName", {});
    details.itemClass = entry.TextOr("itemClass", {});
    details.category = entry.TextOr("category", details.category);
    details.objectClass = entry.TextOr("objectClass", {});
    details.loopCode = entry.TextOr("loopCode", {});
    if (const auto itemKind = entry.OptionalMember("itemKind"))
        details.itemKind = itemKind->Int32();
    details.extendsMenu = entry.FlagOr("extendsMenu", false);
    // The reported object is kept as a graphic beside the details, because no proxy exists yet to
    // point to. ApplyHostData turns it into a proxy reference later.
    if (const auto labelled = entry.OptionalMember("labelled"))
        data.labelled = GraphicById(*labelled, drawing);
    if (const auto symbol = entry.OptionalMember("symbol")) {
        details.symbol =
            SymbolRecord{symbol->TextOr("symbolKind", {}), symbol->TextOr("connectionNames", {}),
                         symbol->FlagOr("unconnected", false)};
    }
    return data;
}

// Two passes are needed because a label may stand before the object it reports. If the first item
// shows graphic 7 and reports 9, and the second shows 9, the label is accepted; without the second
// item it is refused. One pass would reject both cases.
std::vector<RepresentedObjectData> DecodeRepresentedObjects(const JsonEntry& list,
                                                            const SimDrawing& drawing)
{
    std::vector<RepresentedObjectData> objects;
    std::set<const SimDrawingObject*> graphics;
    std::vector<JsonEntry> labelledEntries;
    for (const JsonEntry& entry : list.Items()) {
        objects.push_back(DecodeRepresented(entry, drawing));
        // Insert reports false when the graphic was already in the set. Each graphic may have just
        // one represented object, since labels are later resolved from graphic to proxy.
        if (!graphics.insert(objects.back().graphic.get()).second)
            entry.Member("graphic").Fail(QStringLiteral("the object is represented twice"));
    }
    // Items gives the list in the same order as before, so entries[i] is the source of objects[i]
    // and the failure points at the right label.
    const auto entries = list.Items();
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (objects[i].labelled && !graphics.contains(objects[i].labelled.get()))
            entries[i]
                .Member("labelled")
                .Fail(QStringLiteral(
                    "the object a label reports must be represented on the diagram"));
    }
    return objects;
}

HoldRecord DecodeHold(const JsonEntry& entry)
{
    // The values fill HoldRecord by position, so their order must follow the order of its fields.
    // All three are optional, and an empty object is a valid hold.
    return {entry.OptionalText("createdDate"), entry.OptionalText("createdBy"),
            entry.OptionalText("createdReason")};
}

SheetConnectorRecord DecodeSheetConnector(const JsonEntry& entry)
{
    // As in DecodeHold, the order here must match the fields of SheetConnectorRecord.
    return {entry.OptionalText("otherDiagram"), entry.OptionalText("otherConnection"),
            entry.OptionalText("otherDiagramId"), entry.OptionalText("documentSet")};
}

} // namespace

void EncodeDiagram(const SimDiagram* diagram, const SimDrawing& drawing, nlohmann::json& entry,
                   StreamedArrays& streamed)
{
    // Without a record only the details are written and nothing is queued in streamed.
    // DecodeHostData accepts this, as it treats the other keys as optional. The default name is
    // replaced only when the drawing has a name.
    if (!diagram) {
        DiagramDetails details;
        details.linked = false;
        if (!drawing.Name().isEmpty())
            details.name = drawing.Name();
        entry = EncodeDetails(details);
        return;
    }
    entry = EncodeDetails(diagram->Details());
    auto categories = nlohmann::json::array();
    for (const auto& category : diagram->CategoryList())
        categories.push_back(
            {{"name", Text(category->Name())}, {"visible", category->IsVisible()}});
    entry["categories"] = std::move(categories);
    PutText(entry, "filteredCategories", diagram->FilteredCategoriesText());
    // This reference stays valid while more keys are added below, because a nlohmann::json object
    // keeps its members in a map that does not move them. The producer writes through it later, so
    // the entry must not be reassigned after this point.
    nlohmann::json& objects = entry["representedObjects"];
    objects = nlohmann::json::array();
    streamed.emplace_back(&objects, [&proxies = diagram->Proxies(), &drawing,
                                     next = std::size_t{0}](nlohmann::json& object) mutable {
        // One call may step over several proxies before it finds one to save. With proxies A, B
        // and C, where B's graphic is off the sheets, the calls give A, then C, then false. The
        // loop is needed because returning false at B would end the list early.
        while (next < proxies.size()) {
            const SimProxy& proxy = *proxies[next++];
            if (const auto graphic = SavedGraphic(proxy, drawing)) {
                object = EncodeProxy(proxy, graphic->ObjectId(), drawing);
                return true;
            }
        }
        return false;
    });
    auto holds = nlohmann::json::object();
    // Holds are keyed by id, and a hold with no fields set is still written, as an empty object,
    // so that its existence is not lost.
    for (const auto& [id, hold] : diagram->Holds()) {
        nlohmann::json record = nlohmann::json::object();
        PutOptional(record, "createdDate", hold.createdDate);
        PutOptional(record, "createdBy", hold.createdBy);
        PutOptional(record, "createdReason", hold.createdReason);
        holds[Text(id)] = std::move(record);
    }
    entry["holds"] = std::move(holds);
    auto connectors = nlohmann::json::object();
    for (const auto& [id, link] : diagram->SheetConnectors()) {
        nlohmann::json record = nlohmann::json::object();
        PutOptional(record, "otherDiagram", link.otherDiagram);
        PutOptional(record, "otherConnection", link.otherConnection);
        PutOptional(record, "otherDiagramId", link.otherDiagramId);
        PutOptional(record, "documentSet", link.documentSet);
        connectors[Text(id)] = std::move(record);
    }
    entry["sheetConnectors"] = std::move(connectors);
    // The key appears only when there are requests; a missing key reads back as an empty list.
    if (!diagram->ModifyRequests().isEmpty()) {
        auto requests = nlohmann::json::array();
        for (const QString& request : diagram->ModifyRequests())
            requests.push_back(Text(request));
        entry["modifyRequests"] = std::move(requests);
    }
}

nlohmann::json EncodeCases(const std::vector<CaseRecord>& cases)
{
    auto list = nlohmann::json::array();
    for (const CaseRecord& record : cases)
        list.push_back({{"id", record.id}, {"name", Text(record.name)}});
    return list;
}

HostData DecodeHostData(const JsonEntry& diagram, const std::optional<JsonEntry>& cases,
                        const SimDrawing& drawing)
{
    // Everything is gathered in this record and nothing is changed outside it, so a bad entry
    // raises before ApplyHostData has touched the diagram or the database.
    HostData data;
    data.details = DecodeDetails(diagram);
    if (const auto categories = diagram.OptionalMember("categories")) {
        std::set<QString> names;
        // The vector keeps the file's order, while the set serves only to find a repeated name. A
        // category without a visible flag counts as visible.
        for (const JsonEntry& entry : categories->Items()) {
            const QString name = entry.Member("name").Text();
            if (!names.insert(name).second)
                entry.Member("name").Fail(
                    QStringLiteral("the category \"%1\" is listed twice").arg(name));
            data.categories.emplace_back(name, entry.FlagOr("visible", true));
        }
    }
    data.filteredCategories = diagram.TextOr("filteredCategories", {});
    if (const auto objects = diagram.OptionalMember("representedObjects"))
        data.objects = DecodeRepresentedObjects(*objects, drawing);
    if (const auto holds = diagram.OptionalMember("holds")) {
        for (const auto& [id, entry] : holds->Members())
            data.holds[id] = DecodeHold(entry);
    }
    if (const auto connectors = diagram.OptionalMember("sheetConnectors")) {
        for (const auto& [id, entry] : connectors->Members())
            data.sheetConnectors[id] = DecodeSheetConnector(entry);
    }
    if (const auto requests = diagram.OptionalMember("modifyRequests")) {
        for (const JsonEntry& request : requests->Items())
            data.modifyRequests << request.Text();
    }
    // Cases come from an entry of their own beside the diagram's; without it the list stays empty
    // and ApplyHostData adds none.
    if (cases) {
        for (const JsonEntry& entry : cases->Items())
            data.cases.push_back({entry.Member("id").Int32(), entry.Member("name").Text()});
    }
    return data;
}

void ApplyHostData(SimDiagram& diagram, SimDatabase& database, const HostData& data)
{
    // The stored filter first: it shows and hides only the categories that exist by then, and
    // the categories below bring their own visibility.
    diagram.StoreFilteredCategories(data.filteredCategories);
    for (const auto& [name, visible] : data.categories)
        diagram.AddCategory(name, visible)->Show(visible);
    // The proxies are collected in the order of data.objects, so proxies[i] belongs to
    // data.objects[i] in the next loop.
    std::vector<std::shared_ptr<SimProxy>> proxies;
    for (const RepresentedObjectData& object : data.objects)
        proxies.push_back(diagram.AddProxy(Ref<DrawingObject>(object.graphic), object.details));
    // Labels are connected only after all proxies exist, since ProxyOf may be asked for an object
    // listed after its label. DecodeRepresentedObjects has already made sure that each reported
    // graphic is in the list.
    for (std::size_t i = 0; i < data.objects.size(); ++i) {
        if (const auto& labelled = data.objects[i].labelled)
            proxies[i]->SetLabelled(diagram.ProxyOf(*labelled));
    }
    for (const auto& [id, hold] : data.holds)
        diagram.SetHold(id, hold);
    for (const auto& [id, link] : data.sheetConnectors)
        diagram.SetSheetConnector(id, link);
    for (const QString& request : data.modifyRequests)
        diagram.RecordModifyRequest(request);
    // Cases are added to the database, unlike the rest of the data, which goes into the diagram.
    for (const CaseRecord& record : data.cases)
        database.AddCase(record.id, record.name);
}

} // namespace ct380::sim
