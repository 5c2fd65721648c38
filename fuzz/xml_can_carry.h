// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <QString>

namespace ct380::fuzz {

// The fuzz targets' own account of the characters XML can carry, kept apart from the code they
// check.
inline bool XmlCanCarry(const QString& text)
{
    // toUcs4 turns an unpaired surrogate into U+FFFD, which the loop below allows.
    if (!text.isValidUtf16())
        return false;
    for (const uint c : text.toUcs4()) {
        const bool allowed = c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
                             (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
        if (!allowed)
            return false;
    }
    return true;
}

} // namespace ct380::fuzz
