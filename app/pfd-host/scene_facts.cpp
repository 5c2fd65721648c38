// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "pfd-host/scene_facts.h"

#include "sim/engine/object_list.h"
#include "sim/engine/sim_attribute_sets.h"
#include "sim/engine/sim_smart_frame.h"
#include "sim/engine/sim_symbol.h"
#include "sim/host/sim_category.h"
#include "sim/host/sim_database.h"
#include "sim/host/sim_diagram.h"
#include "sim/host/sim_proxy.h"

namespace ct380::pfd {
namespace {

// Answers questions about a drawing object by joining the engine's geometry with the item its
// proxy stands for in the host database. The categories are scanned once, in the constructor, and
// that answer lets later visibility checks skip the database. Measuring and fallback shapes work
// together: a symbol without members is measured by the shape chosen from its name and kind, and
// other objects by walking their members or by their own extent.
constexpr char WatermarkAttributeSet[] = "_Watermark";

} // namespace

SceneFacts::SceneFacts(const sim::SimDatabase& database) : database_(database)
{
    // One hidden category in any diagram is enough.
    for (const auto& diagram : database.Diagrams())
        for (const auto& category : diagram->CategoryList())
            hidesSome_ = hidesSome_ || !category->IsVisible();
}

bool SceneFacts::IsShown(const sim::SimDrawingObject& object) const
{
    // Finding an object's category costs more than drawing a small object; while every
    // category shows, none is looked for.
    return !hidesSome_ || database_.IsShown(object);
}

std::optional<std::int32_t> SceneFacts::KindOf(const sim::SimDrawingObject& object) const
{
    if (const auto proxy = database_.ProxyOf(object))
        return proxy->Details().kind;
    return std::nullopt;
}

QString SceneFacts::TagOf(const sim::SimDrawingObject& object) const
{
    const auto proxy = database_.ProxyOf(object);
    return proxy ? proxy->Details().itemTag : QString();
}

std::optional<SymbolShape> SceneFacts::FallbackShape(const sim::SimSymbol& symbol) const
{
    if (symbol.Members() && !symbol.Members()->Empty())
        return std::nullopt;
    return ShapeFor(symbol.SymbolName(), KindOf(symbol));
}

sim::geometry::Box SceneFacts::DrawnExtent(const sim::SimDrawingObject& object,
                                           const Placement& placement) const
{
    if (const auto* symbol = dynamic_cast<const sim::SimSymbol*>(&object)) {
        // Members and the fallback shape are measured through the symbol's own placement on top of
        // the outer one, while the origin is a point of the outer one.
        const Placement inner = placement.Then(*symbol);
        sim::geometry::Box box;
        box.Add(placement.Apply(symbol->Origin()));
        if (const auto shape = FallbackShape(*symbol))
            box.Add(inner.Apply(ShapeBox(*shape)));
        else
            for (const auto& member : symbol->Members()->Items())
                box.Add(DrawnExtent(*member, inner));
        return box;
    }
    // Unlike a symbol, such an object adds no placement of its own, so its members are measured
    // with the one passed in.
    if (const auto* members = object.Members(); members && !members->Empty()) {
        sim::geometry::Box box;
        for (const auto& member : members->Items())
            box.Add(DrawnExtent(*member, placement));
        return box;
    }
    return placement.Apply(object.Extent());
}

bool SceneFacts::IsWatermark(const sim::SimDrawingObject& object)
{
    // The attributes are read only after HasAttributes has confirmed them.
    return dynamic_cast<const sim::SimSmartFrame*>(&object) && object.HasAttributes() &&
           object.Attributes().Find(QString::fromLatin1(WatermarkAttributeSet)) != nullptr;
}

} // namespace ct380::pfd
