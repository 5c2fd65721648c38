// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "watermark/new_watermark.h"

#include <CT380DUDeveviduze/commands/create_object.h>

namespace ct380 {

Ref<WatermarkService> NewWatermark()
{
    return CastInterface<WatermarkService>(
        CreateObject(QStringLiteral("CT380") + QString::fromUtf16(WatermarkProgIdSuffix)));
}

} // namespace ct380
