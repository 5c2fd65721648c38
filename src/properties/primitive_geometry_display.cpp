#include "properties/primitive_geometry_display.h"

#include "properties/frm_properties.h"

namespace ct380 {

// Not built yet: a primitive shows no page.
void DisplayProperOstraInfoFrame(frmProperties&) noexcept {}

// Not built yet: a primitive's page stays empty.
void SetupOstraObjectDialog(frmProperties&) noexcept {}

// Not built yet: no category is read.
QString GetAnnotationCategory(frmProperties&, const Ref<EngineObject>&) noexcept
{
    return {};
}

// Not built yet: the category lists stay empty.
void PopulateCategories(frmProperties&, ComboBox&, const QString&) noexcept {}

} // namespace ct380
