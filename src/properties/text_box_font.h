#pragma once

namespace ct380 {

class frmProperties;

// The text box's "Font, Border and Fill" tab.

// The font names, border widths, font styles and border styles; the second half of
// PopulateTextBoxCombos.
void PopulateFontBorderFillLists(frmProperties& form) noexcept;
// Writes the tab back to the edited text box.
void ApplyParagraphSettings(frmProperties& form) noexcept;
// Adds the border and shadow enabling rules to their check boxes.
void ConnectTextBoxFontHandlers(frmProperties& form);

} // namespace ct380
