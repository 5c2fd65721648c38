#include "properties/sheet_size.h"

#include "properties/frm_properties.h"

namespace ct380 {

// Not built yet: the sheet-size list stays empty.
void PopulateSheetSizes(frmProperties&) noexcept {}

// Not built yet: the size fields keep their state.
void EnableSheetSizeFields(frmProperties&, std::int16_t) noexcept {}

// Not built yet: a read-only document's size fields stay as they are.
void DisableAllSheetSizeFields(frmProperties&) noexcept {}

// Not built yet: OK writes no sheet size.
void ApplySheetSizeSettings(frmProperties&) noexcept {}

// Not built yet: the options switch nothing.
void ConnectSheetSizeHandlers(frmProperties&) {}

} // namespace ct380
