#pragma once

namespace ct380 {

class frmProperties;

// The document's Information tab: its case can be changed there.

// Writes the chosen case to the document.
void ApplyDocumentCase(frmProperties& form) noexcept;
// The case button.
void ConnectDocumentInfoHandlers(frmProperties& form);

} // namespace ct380
