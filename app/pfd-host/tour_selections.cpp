// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "pfd-host/tour_selections.h"

#include "pfd-host/scene_facts.h"
#include "sim/engine/object_list.h"
#include "sim/engine/segment_gaps.h"
#include "sim/engine/sim_connector.h"
#include "sim/engine/sim_drawing.h"
#include "sim/fault_injection.h"
#include "sim/sim_host.h"
#include <CT380DUDeveviduze/host/object_types.h>

#include <functional>

namespace ct380::pfd {
namespace {

using ObjectPtr = std::shared_ptr<sim::SimDrawingObject>;

// The most objects "several objects" takes.
constexpr std::size_t SeveralObjects = 3;

} // namespace

// Takes the first fitting object in sheet order for each kind. The selections share ownership, so
// their objects stay alive even if a command removes them from the sheet.
std::vector<TourSelection> RepresentativeSelections(sim::SimHost& host)
{
    const sim::FaultInjectionPause pause;
    const SceneFacts facts(host.Database());
    const auto& objects = host.Engine().ActiveSimDrawing().ActiveSimSheet().Objects().Items();
    // Tests visibility and leaves out watermarks before it asks `wanted`, so the predicates below
    // need not repeat that. Gives null when nothing fits.
    const auto first = [&](const std::function<bool(const sim::SimDrawingObject&)>& wanted) {
        for (const auto& object : objects) {
            if (object->IsVisible() && facts.IsShown(*object) &&
                !SceneFacts::IsWatermark(*object) && wanted(*object))
                return object;
        }
        return ObjectPtr();
    };
    // Sheet order decides, not the order of the kinds: an EquipmentItemAlternate that comes before
    // an EquipmentItem is the one chosen. An object that represents nothing never matches.
    const auto ofKind = [&](std::initializer_list<std::int32_t> kinds) {
        return first([&](const sim::SimDrawingObject& object) {
            const auto kind = facts.KindOf(object);
            return kind && std::find(kinds.begin(), kinds.end(), *kind) != kinds.end();
        });
    };

    const ObjectPtr equipment =
        ofKind({object_kind::EquipmentItem, object_kind::EquipmentItemAlternate});
    // A connector with a gap shows what Heal Gaps does.
    ObjectPtr connector = first([&](const sim::SimDrawingObject& object) {
        // The cast gives null for other objects, and a connector without a path is passed over
        // before its segments are read.
        const auto* path = dynamic_cast<const sim::SimConnector*>(&object);
        return path && path->Path() && sim::CountSegmentGaps(path->Path()->Segments()) > 0;
    });
    // Falls back from a connector with a gap to one known by its represented kind, and then to one
    // known only by its type code.
    if (!connector)
        connector = ofKind({object_kind::Connector});
    if (!connector) {
        connector = first([](const sim::SimDrawingObject& object) {
            return object.TypeCode() == ObjectTypeConnector;
        });
    }
    ObjectPtr label = ofKind({object_kind::Label});
    // Without a label item, a visible object of the arrow type takes its place under the same
    // name.
    if (!label) {
        label = first([](const sim::SimDrawingObject& object) {
            return object.TypeCode() == ObjectTypeArrow;
        });
    }
    const ObjectPtr sheetConnector = ofKind({object_kind::SheetConnector});
    const ObjectPtr holdCloud = ofKind({object_kind::HoldCloud});
    const ObjectPtr annotation =
        ofKind({object_kind::AnnotationItem, object_kind::AnnotationItemAlternate});

    // The empty selection has to stay first: TourRun starts the commands that do not depend on a
    // selection with the first entry only.
    std::vector<TourSelection> selections{{QStringLiteral("nothing selected"), {}}};
    // A null object means the search found none, and the entry is left out.
    const auto add = [&](const char* name, const ObjectPtr& object) {
        if (object)
            selections.push_back({QString::fromLatin1(name), {object}});
    };
    add("one equipment item", equipment);
    add("a connector", connector);
    add("a label", label);
    add("a sheet connector", sheetConnector);
    add("a hold cloud", holdCloud);
    add("an annotation item", annotation);
    // Each kind of drawing primitive the sheet holds, for the geometry it shows.
    const struct {
        const char* name;
        std::int32_t type;
    } primitives[] = {
        {"a point", ObjectTypePoint},         {"a line", ObjectTypeLine},
        {"a circle", ObjectTypeCircle},       {"an arc", ObjectTypeArc},
        {"an ellipse", ObjectTypeEllipse},    {"an elliptical arc", ObjectTypeEllipticalArc},
        {"a rectangle", ObjectTypeRectangle}, {"a text box", ObjectTypeTextBox},
    };
    // Searches by type code alone, so an object already chosen above can come up again here under
    // its primitive's name.
    for (const auto& primitive : primitives) {
        add(primitive.name, first([&](const sim::SimDrawingObject& object) {
                return object.TypeCode() == primitive.type;
            }));
    }

    // Fills up in the order below until three are held: with all four found the annotation is left
    // out, and without a connector it is taken. A single object adds no entry, as it would repeat
    // one from above.
    TourSelection several{QStringLiteral("several objects"), {}};
    for (const auto& object : {equipment, connector, label, annotation}) {
        if (object && several.objects.size() < SeveralObjects)
            several.objects.push_back(object);
    }
    if (several.objects.size() > 1)
        selections.push_back(std::move(several));
    return selections;
}

} // namespace ct380::pfd
