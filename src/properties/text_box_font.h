// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

namespace ct380 {

class frmProperties;

// The text box's "Font, Border and Fill" tab.

// The font names, border widths, font styles and border styles; the second half of
// PopulateTextBoxCombos, whose handler reports its failure.
void PopulateFontBorderFillLists(frmProperties& form);
// Writes the tab back to the edited text box.
void ApplyParagraphSettings(frmProperties& form) noexcept;
// Adds the border and shadow enabling rules to their check boxes.
void ConnectTextBoxFontHandlers(frmProperties& form);
// The border's style, colour and width fields follow the Show Border box, the shadow offset
// the Shadow box; the text-box set-up applies them to the values it shows.
void FollowBorderCheck(frmProperties& form);
void FollowShadowCheck(frmProperties& form);

} // namespace ct380
