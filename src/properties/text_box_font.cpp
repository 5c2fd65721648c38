#include "properties/text_box_font.h"

#include "properties/frm_properties.h"

namespace ct380 {

// Not built yet: the font, border and fill lists stay empty.
void PopulateFontBorderFillLists(frmProperties&) noexcept {}

// Not built yet: OK writes no font, border or fill.
void ApplyParagraphSettings(frmProperties&) noexcept {}

// Not built yet: the border and shadow boxes enable nothing.
void ConnectTextBoxFontHandlers(frmProperties&) {}

} // namespace ct380
