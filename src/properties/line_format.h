#pragma once

#include "host/engine_object.h"
#include "host/ref.h"

namespace ct380 {

class frmProperties;

// The Format tab: named line style, colour, width and line type of the edited object.

// Fills the style, width and line-type lists once, before the object is set up.
void SetupFormatControls(frmProperties& form) noexcept;
// Shows the object's line format and records the set-up list positions.
void SetGraphicFormatSettings(frmProperties& form, const Ref<EngineObject>& object) noexcept;
// Writes the tab back to the edited object.
void ApplyFormatSettings(frmProperties& form) noexcept;
// Adds what the tab's fields do beyond the field table (a style pick refreshes the tab).
void ConnectLineFormatHandlers(frmProperties& form);

} // namespace ct380
