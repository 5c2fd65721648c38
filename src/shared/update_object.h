// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

namespace ct380 {

// Writes RepresentedObject back: through the document's update sequence for an object of the
// diagram, as a ModifyDiagram request for the document itself. Reports under ModulePrefix.
void UpdateObject() noexcept;

} // namespace ct380
