#include "properties/text_box_layout.h"

#include "properties/frm_properties.h"

namespace ct380 {

// Not built yet: the text-box lists stay empty.
void PopulateTextBoxCombos(frmProperties&) noexcept {}

// Not built yet: the lock lists enable nothing.
void ConnectTextBoxLayoutHandlers(frmProperties&) {}

} // namespace ct380
