#include "properties/primitive_geometry_editing.h"

#include "properties/frm_properties.h"

namespace ct380 {

// Not built yet: OK writes no geometry.
void ApplyOstraInfoSettings(frmProperties&) noexcept {}

// Not built yet: no category is written.
void SetAnnotationCategory(frmProperties&, const Ref<EngineObject>&, const QString&) noexcept {}

} // namespace ct380
