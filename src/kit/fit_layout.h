// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QSize>

class QFont;

namespace ct380 {

class Form;

// Pixels per twip across and down for a dialog in a font. The forms' twips were drawn for a
// dialog font whose average character is 6 by 13 pixels at 96 dpi (15 twips a pixel), so each
// axis scales by how much wider and taller this font's characters are: a form keeps its
// arrangement and proportions in any font, size and scale.
struct DialogUnits {
    double across;
    double down;
};
DialogUnits DialogUnitsOf(const QFont& font);

// Places every control of the form from its twips through the form's dialog units; then every
// control whose text still does not fit grows (and a container to hold what grew in it), and
// moves what stands beside or below it along by as much, so nothing is cut or overlaps. A
// right-to-left form is mirrored whole. Gives the client size the form needs, in pixels.
QSize FitLayout(Form& form);

} // namespace ct380
