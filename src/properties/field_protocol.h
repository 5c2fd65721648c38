// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <QString>

namespace ct380 {

class ComboBox;
class Control;
class TextBox;
class frmProperties;

// The edit protocol of the dialog's fields: remember the text on focus, check it on leaving,
// put it back with a message when it is invalid. Nothing here writes to the drawing.

// The whole text selected; the box becomes the pending LastTextBox.
void SelectAll(frmProperties& form, TextBox& box) noexcept;
// Reads the text through the drawing's unit parser and shows it back as the drawing formats
// it; an empty or unreadable text gets the invalid-unit message and the remembered text.
void FormatUnits(frmProperties& form, TextBox& box, bool isDistance) noexcept;
// A text that is not blank and not one of the entries gets the list message and the
// remembered text.
void CheckComboTextAgainstComboList(frmProperties& form, ComboBox& combo) noexcept;
// FormatUnits with the unit kind the box's name gives; names and scale factor are left alone.
void ResolveLastTextbox(frmProperties& form, TextBox& box) noexcept;
// A width combo's text reformatted through the hidden text box; an invalid width leaves it
// empty.
void CheckWidthCombo(frmProperties& form, ComboBox& combo) noexcept;
// A number shown with at least one digit before and two after the user's decimal separator;
// any other text stays as it is.
void FormatFixed(TextBox& box) noexcept;

// An enabled field stands on the window background, a disabled one on button face.
void SetFieldEnabled(Control& field, bool enabled);

// True for the text boxes that hold angles, by name.
bool IsAngleFieldName(const QString& name);

// Connects every field of the field table to its handlers.
void ConnectFieldHandlers(frmProperties& form);

} // namespace ct380
