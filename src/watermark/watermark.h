// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <CT380DUDeveviduze/commands/server_object.h>
#include <CT380DUDeveviduze/host/com_error.h>
#include <CT380DUDeveviduze/host/smart_frame.h>
#include <CT380DUDeveviduze/shared/watermark_service.h>

#include <cstdint>

namespace ct380 {

// The watermark service object: a smart frame at the back of a sheet, linked to a picture
// file and marked with the attribute set "_Watermark", whose "Path" records the file. It keeps
// no state between calls and has no form. Every failure is reported under "WaterMark::"
// followed by the member and the step it was in.
class Watermark final : public ServerObject, public WatermarkService {
public:
    Watermark() noexcept;
    ~Watermark() override;

    std::int32_t AddWatermark(const Ref<Sheet>& sheet,
                              const QString& fullPathAndFileName) noexcept override;
    void ClearWatermark(const Ref<Sheet>& sheet) noexcept override;
    QString CurrentWatermark(const Ref<Sheet>& sheet) noexcept override;
    bool Visible(const Ref<Sheet>& sheet) noexcept override;
    void SetVisible(const Ref<Sheet>& sheet, bool visible) noexcept override;

private:
    struct FrameLookup {
        Ref<SmartFrame> frame;
        // The number of the error that stopped the lookup, 0 when it went through.
        std::int32_t error = 0;
    };

    // The sheet's watermark frame, or nothing; a failure is reported here.
    static FrameLookup GetWatermarkSmartFrame(const Ref<Sheet>& sheet) noexcept;
};

} // namespace ct380
