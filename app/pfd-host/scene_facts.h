// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "pfd-host/placement.h"
#include "pfd-host/symbol_shapes.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace ct380::sim {
class SimDatabase;
class SimDrawingObject;
class SimSymbol;
} // namespace ct380::sim

namespace ct380::pfd {

// What the canvas knows about an object beyond its geometry: whether the host shows it, what
// it represents, its tag, and the box it is drawn in. Reads the host's data directly, as a
// real editor's own drawing code would, not through the object model. Made for one use (a
// paint, a hit test): what categories are hidden is read when it is made.
class SceneFacts {
public:
    explicit SceneFacts(const sim::SimDatabase& database);

    // False while the category of the object's item is hidden.
    bool IsShown(const sim::SimDrawingObject& object) const;
    // Whether IsShown is false for any object: some category was hidden.
    bool HidesSome() const noexcept { return hidesSome_; }
    // The kind of the object's item; nothing when it represents none.
    std::optional<std::int32_t> KindOf(const sim::SimDrawingObject& object) const;
    // The tag of the object's item; empty when it has none.
    QString TagOf(const sim::SimDrawingObject& object) const;
    // The shape drawn for a symbol without graphics of its own; nothing for one that has them.
    std::optional<SymbolShape> FallbackShape(const sim::SimSymbol& symbol) const;
    // The sheet box the canvas draws the object in, members and fallback shapes included.
    sim::geometry::Box DrawnExtent(const sim::SimDrawingObject& object,
                                   const Placement& placement = {}) const;

    // The sheet's watermark: a smart frame marked with the watermark's attribute set.
    static bool IsWatermark(const sim::SimDrawingObject& object);

private:
    const sim::SimDatabase& database_;
    // Whether any category of any diagram was hidden when the facts were made.
    bool hidesSome_ = false;
};

} // namespace ct380::pfd
