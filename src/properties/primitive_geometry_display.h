// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <CT380DUDeveviduze/host/engine_object.h>
#include <CT380DUDeveviduze/host/ref.h>

#include <QString>

namespace ct380 {

class ComboBox;
class frmProperties;

// The Information tab of a plain drawing primitive: its kind, category and geometry.

// Shows and arranges the page for the edited object's kind.
void DisplayProperOstraInfoFrame(frmProperties& form) noexcept;
// Fills the page from the edited object.
void SetupOstraObjectDialog(frmProperties& form) noexcept;
QString GetAnnotationCategory(frmProperties& form, const Ref<EngineObject>& object) noexcept;
// Appends the drawing's visible categories and selects current.
void PopulateCategories(frmProperties& form, ComboBox& combo, const QString& current) noexcept;

} // namespace ct380
