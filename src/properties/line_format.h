// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <CT380DUDeveviduze/host/engine_object.h>
#include <CT380DUDeveviduze/host/linear_style.h>
#include <CT380DUDeveviduze/host/ref.h>

#include <QString>

#include <cstdint>

namespace ct380 {

class ComboBox;
class DrawingObject;
class ImageCombo;
class frmProperties;

// The Format tab: named line style, colour, width and line type of the edited object.

// Error number of an object kind the tab cannot show or write.
inline constexpr std::int32_t UnsupportedObjectTypeError = 49005;

// What a line style shows on the tab.
struct LineFormatValues {
    QString styleName;
    std::int32_t colour = 0;
    double width = 0;
    QString patternName;
};

// Fills the style, width and line-type lists once, before the object is set up.
void SetupFormatControls(frmProperties& form) noexcept;
// Shows the object's line format and records the set-up list positions.
void SetGraphicFormatSettings(frmProperties& form, const Ref<EngineObject>& object) noexcept;
// The line style the object is drawn with, or nothing for a kind without one (reported).
Ref<LinearStyle> StyleFromObject(frmProperties& form, const Ref<EngineObject>& object,
                                 LineFormatValues& values) noexcept;
Ref<LinearStyle> StyleFromLinearStyle(const Ref<LinearStyle>& style,
                                      LineFormatValues& values) noexcept;
bool IsLinearObject(const Ref<DrawingObject>& object) noexcept;
// Selects the width list's entry within 1e-7 m of width and returns its position, or shows
// the width as typed text and returns -1.
std::int16_t SelectWidthEntry(frmProperties& form, ComboBox& widths, double width);
// Selects the item keyed name, or "<Default>" when none is; returns the 1-based item index.
std::int32_t SelectLineTypeEntry(ImageCombo& lineTypes, const QString& name);
void SetFormatCtrlsFromLinearStyle(frmProperties& form, const Ref<LinearStyle>& style) noexcept;
// Shows the values of the style picked in the style list.
void RefreshFormatFromStyle(frmProperties& form) noexcept;
// Writes the tab back to the edited object.
void ApplyFormatSettings(frmProperties& form) noexcept;
// Adds what the tab's fields do beyond the field table (a style pick refreshes the tab).
void ConnectLineFormatHandlers(frmProperties& form);

// The key of the line-type item that leaves an object's pattern as it is.
inline const QString DefaultLineTypeKey = QStringLiteral("<Default>");
// Fills a line-type image combo with the ten pictures of the image list it shows.
void AddLineTypeItems(ImageCombo& combo);

} // namespace ct380
