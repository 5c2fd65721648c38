#include "properties/line_format.h"

#include "properties/frm_properties.h"

namespace ct380 {

// Not built yet: the Format tab's lists stay empty.
void SetupFormatControls(frmProperties&) noexcept {}

// Not built yet: the Format tab shows no format.
void SetGraphicFormatSettings(frmProperties&, const Ref<EngineObject>&) noexcept {}

// Not built yet: OK writes no line format.
void ApplyFormatSettings(frmProperties&) noexcept {}

// Not built yet: a style pick refreshes nothing.
void ConnectLineFormatHandlers(frmProperties&) {}

} // namespace ct380
