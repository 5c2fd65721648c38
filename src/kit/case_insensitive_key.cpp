// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "kit/case_insensitive_key.h"

#include <QChar>

#include <cstdint>

namespace ct380 {
namespace {

// Hashes a text by xor and multiply, one case-folded code point at a time, so that keys equal but
// for case land in the same bucket.
constexpr std::uint64_t kOffsetBasis = 0xcbf29ce484222325ULL;
constexpr std::uint64_t kPrime = 0x100000001b3ULL;
constexpr char16_t kFirstNonAscii = 0x80;

} // namespace

std::size_t qHash(const CaseInsensitiveKey& key, std::size_t seed) noexcept
{
    const QString& text = key.text;
    // The seed enters the start value, so it also affects the hash of an empty text.
    std::uint64_t hash = kOffsetBasis ^ seed;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t unit = text[i].unicode();
        char32_t folded = unit;
        if (unit < kFirstNonAscii) {
            if (unit >= u'A' && unit <= u'Z')
                folded = unit + (u'a' - u'A');
        } else if (QChar::isHighSurrogate(unit) && i + 1 < size &&
                   QChar::isLowSurrogate(text[i + 1].unicode())) {
            // The increment consumes the low surrogate, so a pair is folded as one code point; a
            // lone surrogate takes the last branch.
            folded = QChar::toCaseFolded(QChar::surrogateToUcs4(unit, text[++i].unicode()));
        } else {
            folded = QChar::toCaseFolded(char32_t{unit});
        }
        hash = (hash ^ folded) * kPrime;
    }
    return static_cast<std::size_t>(hash);
}

} // namespace ct380
