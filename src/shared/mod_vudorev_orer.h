#pragma once

#include "host/drawing.h"
#include "host/drawing_object.h"
#include "host/ict_object.h"
#include "host/ictpfd.h"
#include "host/ref.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace ct380 {

// Domain procedures the commands share: classifying the engineering object behind a
// graphic, a fitting's parent, connections still to place, writing a changed object back and
// the categories a diagram shows by default. They work through the shared host references and
// report under ModulePrefix, so an error carries the prefix of the running command.

bool IsAnUnconnectedFitting(const Ref<ICTObject>& proxy) noexcept;
// True when the symbol is a template of kind "Package" (compared exactly).
bool IsAnExpansionTemplate(const Ref<ICTObject>& proxy) noexcept;
bool IsAFitting(const Ref<ICTObject>& proxy) noexcept;

// The annotation proxy of the symbol or connector that a fitting's label is attached to.
Ref<ICTObject> Parent(const Ref<ICTPFD>& dataServer, const Ref<DrawingObject>& graphic) noexcept;
// The nearest ancestor of the given type; Nothing, and no report, on any error.
Ref<DrawingObject> ContainerByType(const Ref<DrawingObject>& object,
                                   std::int32_t typeCode) noexcept;

// True unless every connection the symbol lists is already on the sheet; count is how many
// are not. Errors go to the caller.
bool HasConnectionsToPlace(const Ref<ICTObject>& proxy, std::int32_t& count);
// names holds one name per connection, each followed by a space. Errors before the scan of
// the sheet go to the caller; an object that fails while being examined matches nothing.
std::int32_t CountConnectionsNotOnSheet(const QString& names);

// Writes RepresentedObject back: through the document's update sequence for an object of the
// diagram, as a ModifyDiagram request for the document itself.
void UpdateObject() noexcept;

// Fills categories with the categories the drawing shows by default; 0, or the number of the
// error that stopped it (categories is then left as it was).
std::int32_t DefaultVisibleCategories(const Ref<Drawing>& activeDrawing,
                                      QStringList& categories) noexcept;

} // namespace ct380
