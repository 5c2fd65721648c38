#include "properties/represented_object_info.h"

#include "properties/frm_properties.h"

namespace ct380 {

// Not built yet: the information page is not laid out.
void DisplayProperInfoFrame(frmProperties&) noexcept {}

// Not built yet: an object opens with the Information tab only, empty.
void SetupObjectDialog(frmProperties&) noexcept {}

// Not built yet: OK writes no information.
void ApplyInfoSettings(frmProperties&) noexcept {}

// Not built yet: the other-diagram link does nothing.
void ConnectRepresentedObjectHandlers(frmProperties&) {}

} // namespace ct380
