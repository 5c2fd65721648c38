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
#include <CT380DUDeveviduze/commands/create_object.h>
#include <CT380DUDeveviduze/host/drawing.h>
#include <CT380DUDeveviduze/host/object_types.h>
#include <CT380DUDeveviduze/host/ostra_application.h>
#include <CT380DUDeveviduze/host/sheet.h>
#include <CT380DUDeveviduze/runtime/error_reporting.h>
#include <CT380DUDeveviduze/runtime/project_name.h>
#include <CT380DUDeveviduze/shared/watermark_service.h>

namespace ct380 {
namespace {

const QString kMode = QStringLiteral("optSheetSizeMode");
const QString kSizes = QStringLiteral("cboSheetSize");
const QString kWidth = QStringLiteral("txtSheetWidth");
const QString kHeight = QStringLiteral("txtSheetHeight");

constexpr std::int16_t kStandardMode = 0;
constexpr std::int16_t kCustomMode = 1;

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
    const Ref<Drawing> drawing = ActiveDrawing();
    form.Ctl<TextBox>(kHeight).SetText(drawing->FormatUnit(UnitKindDistance, setup.SheetHeight()));
    form.Ctl<TextBox>(kWidth).SetText(drawing->FormatUnit(UnitKindDistance, setup.SheetWidth()));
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
    const bool visible = watermark->Visible(sheet);
    watermark->ClearWatermark(sheet);
    watermark->AddWatermark(sheet, name);
    watermark->SetVisible(sheet, visible);
}

} // namespace

void PopulateSheetSizes(frmProperties& form) noexcept
{
    ReportErrorsPrefixed(QStringLiteral("PopulateSheetSizes"), [&] {
        auto& sizes = form.Ctl<ComboBox>(kSizes);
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
        auto& option = form.Ctl<OptionButton>(kMode, mode);
        if (!option.Value())
            option.SetValue(true);
        const bool standard = mode == kStandardMode;
        SetFieldEnabled(form.Ctl<ComboBox>(kSizes), standard);
        SetFieldEnabled(form.Ctl<TextBox>(kHeight), !standard);
        SetFieldEnabled(form.Ctl<TextBox>(kWidth), !standard);
        ShowCurrentSize(form, *setup);
    });
}

void DisableAllSheetSizeFields(frmProperties& form) noexcept
{
    ReportErrorsPrefixed(QStringLiteral("DisableAllSheetSizeFields"), [&] {
        form.Ctl<OptionButton>(kMode, kStandardMode).SetEnabled(false);
        form.Ctl<OptionButton>(kMode, kCustomMode).SetEnabled(false);
        SetFieldEnabled(form.Ctl<ComboBox>(kSizes), false);
        SetFieldEnabled(form.Ctl<TextBox>(kHeight), false);
        SetFieldEnabled(form.Ctl<TextBox>(kWidth), false);
        ShowCurrentSize(form, *ActiveSheetSetup());
    });
}

void ApplySheetSizeSettings(frmProperties& form) noexcept
{
    ReportErrorsPrefixed(QStringLiteral("ApplySheetSizeSettings"), [&] {
        if (const Ref<SheetSetup> setup = ActiveSheetSetup()) {
            if (form.Ctl<OptionButton>(kMode, kStandardMode).Value()) {
                setup->SetSheetSize(form.Ctl<ComboBox>(kSizes).ListIndex());
            } else {
                // Both texts are read before anything is written, so a text the drawing cannot
                // read leaves the sheet as it was.
                const Ref<Drawing> drawing = ActiveDrawing();
                const double height =
                    drawing->ParseUnitValue(UnitKindDistance, form.Ctl<TextBox>(kHeight).Text());
                const double width =
                    drawing->ParseUnitValue(UnitKindDistance, form.Ctl<TextBox>(kWidth).Text());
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
        form.Ctl<OptionButton>(kMode, mode).Click.Connect([&form, mode] {
            EnableSheetSizeFields(form, mode);
        });
    }
}

} // namespace ct380
