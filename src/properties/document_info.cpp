#include "properties/document_info.h"

#include "properties/frm_properties.h"

namespace ct380 {

// Not built yet: OK writes no case.
void ApplyDocumentCase(frmProperties&) noexcept {}

// Not built yet: the case button does nothing.
void ConnectDocumentInfoHandlers(frmProperties&) {}

} // namespace ct380
