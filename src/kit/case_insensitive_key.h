// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <QString>

#include <cstddef>

namespace ct380 {

// A text used as a hash key whatever its case. Equality is Qt's case-insensitive comparison
// itself; the hash folds each code point as that comparison does, without making a folded copy
// of the text.
struct CaseInsensitiveKey {
    QString text;

    friend bool operator==(const CaseInsensitiveKey& a, const CaseInsensitiveKey& b) noexcept
    {
        return a.text.compare(b.text, Qt::CaseInsensitive) == 0;
    }
};

std::size_t qHash(const CaseInsensitiveKey& key, std::size_t seed = 0) noexcept;

} // namespace ct380
