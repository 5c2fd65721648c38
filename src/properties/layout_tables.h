// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include "kit/layout_table.h"

#include <span>

namespace ct380 {

// The design of frmProperties, one table per page (properties_pages.h), built in the order of
// PropertiesLayout.
// Every page starts hidden, disabled and out of sight, as HideAllFrames leaves it.
std::span<const LayoutRow> FormLayout();
std::span<const LayoutRow> InfoAnnotationLayout();
std::span<const LayoutRow> InfoPointLayout();
std::span<const LayoutRow> InfoLineLayout();
std::span<const LayoutRow> InfoCircleLayout();
std::span<const LayoutRow> InfoArcLayout();
std::span<const LayoutRow> InfoEllipseLayout();
std::span<const LayoutRow> InfoEllipticalArcLayout();
std::span<const LayoutRow> InfoRectangleLayout();
std::span<const LayoutRow> InfoTextLayout();
std::span<const LayoutRow> InfoCorvaneLayout();
std::span<const LayoutRow> InfoDocLayout();
std::span<const LayoutRow> FormatLayout();
std::span<const LayoutRow> TextFontBorderFillLayout();
std::span<const LayoutRow> SheetSetupLayout();
std::span<const LayoutRow> WindowSizeLayout();
std::span<const LayoutRow> ButtonsLayout();

// Every table above, the tab strip first so the pages lie over it: the order in which
// PropertiesPages::Build builds the pages.
inline constexpr std::span<const LayoutRow> (*PropertiesLayout[])() = {
    FormLayout,          InfoAnnotationLayout,
    InfoPointLayout,     InfoLineLayout,
    InfoCircleLayout,    InfoArcLayout,
    InfoEllipseLayout,   InfoEllipticalArcLayout,
    InfoRectangleLayout, InfoTextLayout,
    InfoCorvaneLayout,   InfoDocLayout,
    FormatLayout,        TextFontBorderFillLayout,
    SheetSetupLayout,    WindowSizeLayout,
    ButtonsLayout,
};

} // namespace ct380
