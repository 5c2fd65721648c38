// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <CT380DUDeveviduze/host/engine_object.h>
#include <CT380DUDeveviduze/host/ref.h>

#include <QString>

namespace ct380 {

class frmProperties;

// Writing a drawing primitive's category and edited geometry back.

void ApplyOstraInfoSettings(frmProperties& form) noexcept;
void SetAnnotationCategory(frmProperties& form, const Ref<EngineObject>& object,
                           const QString& text) noexcept;

} // namespace ct380
