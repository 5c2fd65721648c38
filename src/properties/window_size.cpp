#include "properties/window_size.h"

#include "properties/frm_properties.h"

namespace ct380 {

// Not built yet: the window size stays empty.
void DisplayWindowSize(frmProperties&) {}

// Not built yet: the save button stores nothing.
void ConnectWindowSizeHandlers(frmProperties&) {}

} // namespace ct380
