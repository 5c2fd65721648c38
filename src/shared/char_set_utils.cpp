// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "shared/char_set_utils.h"

#include "kit/controls.h"
#include "kit/ui_services.h"
#include "runtime/locale_id.h"

namespace ct380 {

void SetControlsCharset(Controls& controls) noexcept
{
    try {
        if (Ui().DefaultLocaleId() != LocaleIdJapanese)
            return;
    } catch (...) {
        return;
    }
    for (Control& control : controls) {
        try {
            control.Font().SetCharset(ShiftJisCharset);
        } catch (...) {
            // A control without a font; the others still get theirs.
        }
    }
}

} // namespace ct380
