// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "properties/sheet_size.h"

#include "kit/combo_box.h"
#include "kit/option_button.h"
#include "kit/text_box.h"
#include "properties/field_protocol.h"
#include "properties/frm_properties.h"
#include "resources/string_ids.h"
#include "resources/string_table.h"
#include "runtime/host_references.h"
#include "runtime/report_errors.h"
#include <CT380DUDeveviduze/commands/create_object.h>
#include <CT380DUDeveviduze/host/drawing.h>
#include <CT380DUDeveviduze/host/object_types.h>
#include <CT380DUDeveviduze/host/ostra_application.h>
#include <CT380DUDeveviduze/host/sheet.h>
#include <CT380DUDeveviduze/runtime/project_name.h>
#include <CT380DUDeveviduze/shared/watermark_service.h>

namespace ct380 {
namespace {

// The mode is also the index of its button in the kMode group, so one number picks both the button
// and the behaviour.
constexpr std::int16_t kStandardMode = 0;
constexpr std::int16_t kCustomMode = 1;

// The option of that mode: the elements 0 and 1 of the optSheetSizeMode array.
OptionButton& ModeOption(const frmProperties& form, std::int16_t mode)
{
    const SheetSetupPage& page = form.Pages().sheetSetup;
    return mode == kStandardMode ? page.optSheetSizeMode0 : page.optSheetSizeMode1;
}

Ref<Drawing> ActiveDrawing()
{
    return Shared().OstraApplication->ActiveDrawing();
}

Ref<SheetSetup> ActiveSheetSetup()
{
    return ActiveDrawing()->ActiveSheet()->SheetSetup();
}

// The sheet's current size in the drawing's units.
void ShowCurrentSize(frmProperties& form, const SheetSetup& setup)
{
    auto& page = form.Pages().sheetSetup;
    ShowUnitValue(form.State(), page.txtSheetHeight, UnitKindDistance, setup.SheetHeight());
    ShowUnitValue(form.State(), page.txtSheetWidth, UnitKindDistance, setup.SheetWidth());
}

// A sheet that carries a watermark gets it again, from the same file and as visible as it was,
// so that it is centred on the new size.
void RefreshWatermark()
{
    const Ref<WatermarkService> watermark = CastInterface<WatermarkService>(
        CreateObject(OwnProgId(QString::fromUtf16(WatermarkProgIdSuffix))));
    const Ref<Sheet> sheet = ActiveDrawing()->ActiveSheet();
    if (!sheet)
        return;
    const QString name = watermark->CurrentWatermark(sheet);
    if (name.isEmpty())
        return;
    // Name and visibility are both read before the clearing, because afterwards the sheet no
    // longer has the watermark they describe.
    const bool visible = watermark->Visible(sheet);
    watermark->ClearWatermark(sheet);
    watermark->AddWatermark(sheet, name);
    watermark->SetVisible(sheet, visible);
}

} // namespace

void PopulateSheetSizes(frmProperties& form) noexcept
{
    ReportErrorsPrefixed(QStringLiteral("PopulateSheetSizes"), [&] {
        auto& sizes = form.Pages().sheetSetup.cboSheetSize;
        sizes.Clear();
        for (std::int32_t code = 0; code < res::SheetSizeCount; ++code)
            sizes.AddItem(LoadResString(res::FirstSheetSize + code));
        // Codes the list does not know are custom sizes, whatever their number.
        const std::int32_t code = ActiveSheetSetup()->SheetSize();
        if (code < 0 || code >= StandardSheetSizeCount) {
            EnableSheetSizeFields(form, kCustomMode);
            return;
        }
        sizes.SetListIndex(static_cast<std::int16_t>(code));
        EnableSheetSizeFields(form, kStandardMode);
        form.State().InitialSheetSizeIndex = sizes.ListIndex();
    });
}

void EnableSheetSizeFields(frmProperties& form, std::int16_t mode) noexcept
{
    ReportErrorsPrefixed(QStringLiteral("EnableSheetSizeFields"), [&] {
        const Ref<SheetSetup> setup = ActiveSheetSetup();
        if (mode != kStandardMode && mode != kCustomMode)
            return;
        // Selecting the option runs its click handler, which comes back here and finds it
        // selected.
        auto& option = ModeOption(form, mode);
        if (!option.Value())
            option.SetValue(true);
        const bool standard = mode == kStandardMode;
        SetFieldEnabled(form.Pages().sheetSetup.cboSheetSize, standard);
        SetFieldEnabled(form.Pages().sheetSetup.txtSheetHeight, !standard);
        SetFieldEnabled(form.Pages().sheetSetup.txtSheetWidth, !standard);
        ShowCurrentSize(form, *setup);
    });
}

void DisableAllSheetSizeFields(frmProperties& form) noexcept
{
    ReportErrorsPrefixed(QStringLiteral("DisableAllSheetSizeFields"), [&] {
        ModeOption(form, kStandardMode).SetEnabled(false);
        ModeOption(form, kCustomMode).SetEnabled(false);
        SetFieldEnabled(form.Pages().sheetSetup.cboSheetSize, false);
        SetFieldEnabled(form.Pages().sheetSetup.txtSheetHeight, false);
        SetFieldEnabled(form.Pages().sheetSetup.txtSheetWidth, false);
        ShowCurrentSize(form, *ActiveSheetSetup());
    });
}

void ApplySheetSizeSettings(frmProperties& form) noexcept
{
    ReportErrorsPrefixed(QStringLiteral("ApplySheetSizeSettings"), [&] {
        if (const Ref<SheetSetup> setup = ActiveSheetSetup()) {
            if (ModeOption(form, kStandardMode).Value()) {
                setup->SetSheetSize(form.Pages().sheetSetup.cboSheetSize.ListIndex());
            } else {
                // Both texts are read before anything is written, so a text the drawing cannot
                // read leaves the sheet as it was.
                const PropertiesState& state = form.State();
                const auto& page = form.Pages().sheetSetup;
                const double height = UnitValueOf(state, page.txtSheetHeight, UnitKindDistance);
                const double width = UnitValueOf(state, page.txtSheetWidth, UnitKindDistance);
                setup->SetSheetSize(CustomSheetSize);
                setup->SetSheetHeight(height);
                setup->SetSheetWidth(width);
            }
        }
        RefreshWatermark();
    });
}

void ConnectSheetSizeHandlers(frmProperties& form)
{
    for (const std::int16_t mode : {kStandardMode, kCustomMode}) {
        ModeOption(form, mode).Click.Connect([&form, mode] { EnableSheetSizeFields(form, mode); });
    }
}

} // namespace ct380
