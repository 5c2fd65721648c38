// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "watermark/watermark.h"

#include "runtime/report_errors.h"
#include "watermark/watermark_link_rule.h"
#include <CT380DUDeveviduze/host/object_types.h>
#include <CT380DUDeveviduze/host/ostra_application.h>
#include <CT380DUDeveviduze/host/window.h>

namespace ct380 {
namespace {

const QString kWatermarkSet = QStringLiteral("_Watermark");
const QString kPathAttribute = QStringLiteral("Path");

// Drawing windows only: tool windows have nothing of the sheet to show. Each window is asked
// on its own, so one that cannot repaint does not keep the others stale.
void RepaintDrawingWindows(const Ref<OstraApplication>& engine) noexcept
{
    // The outer guard covers fetching the window list and its count, the inner one each single
    // window.
    IgnoreErrors([&] {
        const Ref<Windows> windows = engine->Windows();
        const std::int32_t count = windows->Count();
        // The host's collection counts from 1, so the last index is count itself.
        for (std::int32_t i = 1; i <= count; ++i)
            IgnoreErrors([&] {
                const Ref<Window> window = windows->Item(i);
                if (window->Type() == ObjectTypeDrawingWindow)
                    window->Repaint();
            });
    });
}

// Reports name the member and, in brackets, the step it had reached.
ReportRule WatermarkRule(const QString& member, const QString& step = QString())
{
    // Gives "WaterMark::AddWatermark(Create link)", or empty brackets for members that pass no
    // step.
    return {.procedure = QStringLiteral("WaterMark::") + member + QLatin1Char('(') + step +
                         QLatin1Char(')')};
}

} // namespace

Watermark::Watermark() noexcept = default;
Watermark::~Watermark() = default;

std::int32_t Watermark::AddWatermark(const Ref<Sheet>& sheet,
                                     const QString& fullPathAndFileName) noexcept
{
    // Declared outside the try block because the handler needs both: step for the report, frame to
    // know whether there is something to delete.
    QString step;
    Ref<SmartFrame> frame;
    try {
        const Ref<OstraApplication> engine = sheet->Application();

        // A failed lookup has already been reported by GetWatermarkSmartFrame, so its number is
        // returned without a second report.
        const FrameLookup old = GetWatermarkSmartFrame(sheet);
        // Without knowing whether the sheet has a watermark, adding one could leave two.
        if (old.error != 0)
            return old.error;
        if (old.frame) {
            step = QStringLiteral("Delete smart frame");
            // The old frame goes before the new one is made, so a failure further on leaves the
            // sheet without a watermark.
            old.frame->Delete();
        }

        step = QStringLiteral("Create smart frame");
        const Ref<SheetSetup> setup = sheet->SheetSetup();
        frame = sheet->SmartFrames()->AddFrame(QString(), 0, 0, setup->SheetWidth(),
                                               setup->SheetHeight());
        frame->SetSelectable(false);
        frame->SetShowBorder(false);
        frame->SetVisible(true);
        frame->Format()->SetStyle(smart_frame_style::NaturalSize);
        frame->SetPrintable(true);
        // Off while the frame is linked and moved. Both the normal path and the handler below turn
        // it on again, and a new way out of this function must do so too.
        engine->SetScreenUpdating(false);

        step = QStringLiteral("Create link");
        // A path that is not linkable is no error: the frame stays unlinked, and the path is still
        // stored below for CurrentWatermark to return.
        if (IsLinkableWatermarkPath(fullPathAndFileName))
            frame->LinkToFile(fullPathAndFileName);

        step = QStringLiteral("Get Frame Size");
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        // Read after linking, because the centring needs the size the frame has with its picture
        // in it.
        frame->GetRange(x1, y1, x2, y2);
        const double frameWidth = x2 - x1;
        const double frameHeight = y2 - y1;

        // In a direction where the picture is larger than the sheet it keeps its place.
        step = QStringLiteral("Check Width");
        const double sheetWidth = sheet->SheetSetup()->SheetWidth();
        // Centres by halving the spare width: a sheet 11 wide and a frame 5 wide give x = 3. With
        // a frame 14 wide the branch is skipped, which avoids a negative x.
        if (sheetWidth > frameWidth)
            frame->SetPosition((sheetWidth - frameWidth) / 2, 0);

        step = QStringLiteral("Check height");
        const double sheetHeight = sheet->SheetSetup()->SheetHeight();
        if (sheetHeight > frameHeight) {
            double x = 0, y = 0;
            // SetPosition takes both coordinates, so x is read back first to keep the horizontal
            // centring.
            frame->GetPosition(x, y);
            frame->SetPosition(x, (sheetHeight - frameHeight) / 2);
        }

        step = QStringLiteral("Send to back");
        frame->SendToBack();

        // Must come before the repaint, which would otherwise run with updating still off. A
        // failure here is ignored so that it does not undo a finished frame.
        IgnoreErrors([&] { engine->SetScreenUpdating(true); });
        RepaintDrawingWindows(engine);

        step = QStringLiteral("Store Attribute");
        const Ref<AttributeSet> marker = frame->AttributeSets()->Add(kWatermarkSet);
        // Stored as given, linked or not.
        marker->Add(kPathAttribute, attribute_type::String)->SetValue(fullPathAndFileName);
        return 0;
    } catch (...) {
        // Taken before the clean-up, which can raise errors of its own, so the report and the
        // returned number belong to the step that failed.
        const ComError error = CurrentError();
        // Asks the sheet again because engine belongs to the try block. If the sheet is what
        // failed, this error is swallowed too.
        IgnoreErrors([&] { sheet->Application()->SetScreenUpdating(true); });
        // A frame without its marker could never be found or cleared again.
        if (frame)
            IgnoreErrors([&] { frame->Delete(); });
        ReportError(error, WatermarkRule(QStringLiteral("AddWatermark"), step));
        return error.Number();
    }
}

void Watermark::ClearWatermark(const Ref<Sheet>& sheet) noexcept
{
    if (!sheet)
        return;
    ReportErrors(WatermarkRule(QStringLiteral("ClearWatermark")), [&] {
        // A failed lookup also gives an empty frame here. It has been reported already, so nothing
        // is deleted and no second report follows.
        if (const Ref<SmartFrame> frame = GetWatermarkSmartFrame(sheet).frame)
            frame->Delete();
    });
}

QString Watermark::CurrentWatermark(const Ref<Sheet>& sheet) noexcept
{
    // Stays empty when there is no frame or when reading the attribute fails.
    QString path;
    ReportErrors(WatermarkRule(QStringLiteral("Get_CurrentWatermark")), [&] {
        if (const Ref<SmartFrame> frame = GetWatermarkSmartFrame(sheet).frame)
            path = frame->AttributeSets()
                       ->Item(kWatermarkSet)
                       ->Item(kPathAttribute)
                       ->Value()
                       .toString();
    });
    return path;
}

bool Watermark::Visible(const Ref<Sheet>& sheet) noexcept
{
    bool visible = false;
    ReportErrors(WatermarkRule(QStringLiteral("Get_Visible")), [&] {
        if (const Ref<SmartFrame> frame = GetWatermarkSmartFrame(sheet).frame)
            visible = frame->Visible();
    });
    return visible;
}

void Watermark::SetVisible(const Ref<Sheet>& sheet, bool visible) noexcept
{
    ReportErrors(WatermarkRule(QStringLiteral("Let_Visible")), [&] {
        if (const Ref<SmartFrame> frame = GetWatermarkSmartFrame(sheet).frame)
            frame->SetVisible(visible);
        const Ref<OstraApplication> engine = sheet->Application();
        // Turned on even when no frame was found, so the repaint below can show the sheet's
        // present state.
        engine->SetScreenUpdating(true);
        RepaintDrawingWindows(engine);
    });
}

Watermark::FrameLookup Watermark::GetWatermarkSmartFrame(const Ref<Sheet>& sheet) noexcept
{
    FrameLookup found;
    const auto error = ReportedError(WatermarkRule(QStringLiteral("GetWatermarkSmartFrame")), [&] {
        const Ref<SmartFrames> frames = sheet->SmartFrames();
        // Leaves found empty without an error when the sheet has no frames. Otherwise the first
        // frame carrying the marker ends the search.
        if (frames->Count() != 0)
            for (const Ref<SmartFrame> frame : *frames)
                if (frame->HasAttributeSet(kWatermarkSet)) {
                    found.frame = frame;
                    return;
                }
    });
    // Keeps "could not look" apart from "none there". AddWatermark depends on the difference,
    // while the other members read just the frame.
    if (error)
        return {nullptr, error->Number()};
    return found;
}

} // namespace ct380
