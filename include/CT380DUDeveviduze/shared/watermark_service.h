// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <CT380DUDeveviduze/ct380_export.h>

#include <CT380DUDeveviduze/host/ref.h>
#include <CT380DUDeveviduze/host/sheet.h>

#include <QString>

#include <cstdint>

namespace ct380 {

/// What the library's Watermark class offers: a picture file shown behind everything on a
/// sheet, at most one per sheet. Library code that needs it creates the class by its ProgID
/// (WatermarkProgIdSuffix) and asks the object for this interface, so it never depends on the
/// watermark folder itself. No member lets an error out; failures are reported.
class CT380_EXPORT WatermarkService {
public:
    virtual ~WatermarkService() = default;

    /// Replaces the sheet's watermark by one showing the file; 0, or the number of the error
    /// that stopped it.
    virtual std::int32_t AddWatermark(const Ref<Sheet>& sheet,
                                      const QString& fullPathAndFileName) = 0;
    /// Takes the watermark off the sheet.
    virtual void ClearWatermark(const Ref<Sheet>& sheet) = 0;
    /// The path the sheet's watermark was added with; empty when there is none.
    virtual QString CurrentWatermark(const Ref<Sheet>& sheet) = 0;
    /// False when the sheet has no watermark.
    virtual bool Visible(const Ref<Sheet>& sheet) = 0;
    /// Repaints the drawing windows whether or not the sheet has a watermark.
    virtual void SetVisible(const Ref<Sheet>& sheet, bool visible) = 0;
};

/// Joined to "CT380", the ProgID of the class that implements WatermarkService.
inline constexpr char16_t WatermarkProgIdSuffix[] = u"DUDeveviduze.Watermark";

} // namespace ct380
