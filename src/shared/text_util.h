// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>

namespace ct380 {

// Size of the face-name field of LogFont: one byte more than the system's own 32-byte field.
inline constexpr std::size_t LogFontFaceNameSize = 33;
// The longest face name, in 8-bit code-page bytes, whose terminating zero still falls inside
// the system's 32-byte field.
inline constexpr int LogFontMaxFaceNameBytes = 31;
// ToBytes packs the fields without padding.
inline constexpr int LogFontByteSize = 5 * 4 + 8 + static_cast<int>(LogFontFaceNameSize);

// The system's logical-font record in its 8-bit-character form.
struct LogFont {
    std::int32_t height = 0;
    std::int32_t width = 0;
    std::int32_t escapement = 0;
    std::int32_t orientation = 0;
    std::int32_t weight = 0;
    std::uint8_t italic = 0;
    std::uint8_t underline = 0;
    std::uint8_t strikeOut = 0;
    std::uint8_t charSet = 0;
    std::uint8_t outPrecision = 0;
    std::uint8_t clipPrecision = 0;
    std::uint8_t quality = 0;
    std::uint8_t pitchAndFamily = 0;
    std::array<std::uint8_t, LogFontFaceNameSize> faceName{};
};

// The record the TrueType test creates its font from: a small default-charset font of
// faceName, converted to the Windows-1252 code page ('?' for what it cannot hold).
// Raises ComError 9 when the converted name is longer than LogFontMaxFaceNameBytes.
LogFont MakeLogFont(const QString& faceName);

// The record as the system lays it out: fields in order, little-endian, no padding.
QByteArray ToBytes(const LogFont& font);

} // namespace ct380
