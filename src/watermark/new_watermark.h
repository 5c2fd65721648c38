// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <CT380DUDeveviduze/host/ref.h>
#include <CT380DUDeveviduze/shared/watermark_service.h>

namespace ct380 {

// A new Watermark object, created by its ProgID as any client creates it. Raises error 429
// when the class is not registered.
Ref<WatermarkService> NewWatermark();

} // namespace ct380
