// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include "properties/shown_values.h"

#include <CT380DUDeveviduze/host/engine_object.h>
#include <CT380DUDeveviduze/host/ref.h>

#include <QString>

#include <array>
#include <cstdint>

namespace ct380 {

class ComboBox;
class TextBox;

// Which areas OK has to write back, and which geometry values of a drawing primitive were
// edited: one value, so a flag added here is cleared with the others (= {}).
struct ChangedFlags {
    bool InfoChanged = false;
    bool SheetSizeChanged = false;
    bool FormatChanged = false;
    bool ParagraphChanged = false;
    bool CategoryChanged = false;
    bool StartPointChanged = false;
    bool CenterPointChanged = false;
    bool EndPointChanged = false;
    bool AngleChanged = false;
    bool LengthChanged = false;
    bool RadiusChanged = false;
    bool StartAngleChanged = false;
    bool SweepAngleChanged = false;
    bool PrimaryAxisChanged = false;
    bool SecondaryAxisChanged = false;
};

// What one properties dialog holds while it runs, under the names its procedures use; the
// change flags under their own names (state.FormatChanged).
struct PropertiesState : ChangedFlags {
    // The selected drawing object, or in document mode the active drawing.
    Ref<EngineObject> EditObject;
    // The field whose focus-loss check is still due.
    TextBox* LastTextBox = nullptr;
    ComboBox* LastComboBox = nullptr;

    // The represented object was found on a member of the selected object.
    bool FoundThroughMember = false;

    // Standard line widths in metres, indexed from 1 (element 0 is unused).
    std::array<double, 10> MetricLineWidths{};
    std::array<double, 16> ImperialLineWidths{};

    // List positions as the areas set them up, which their change handlers compare with.
    std::int16_t InitialStyleIndex = -1;
    std::int16_t InitialWidthIndex = -1;
    std::int16_t InitialLineTypeIndex = 0;
    std::int16_t InitialSheetSizeIndex = 0;
    // The diagram a sheet connector leads to.
    QString OtherDiagramId;
    // The values behind the unit texts shown.
    ShownValues Shown;
};

} // namespace ct380
