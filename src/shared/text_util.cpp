// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "shared/text_util.h"

#include <CT380DUDeveviduze/host/com_error.h>

#include <QList>
#include <QtEndian>

#include <algorithm>

namespace ct380 {
namespace {

constexpr std::int32_t TestFontHeight = 10;
constexpr std::int32_t TestFontWidth = 10;
constexpr std::int32_t TestFontWeight = 200;
constexpr std::uint8_t DefaultCharset = 1;

constexpr char UnmappableByte = '?';
constexpr char32_t FirstUpperByte = 0x80;
constexpr char32_t LastLatin1 = 0xFF;

// What Windows-1252 puts in 0x80 to 0x9F. Its five unassigned slots keep the control
// character of the same number, as the system's own conversion does.
constexpr std::array<char32_t, 32> kUpperControlRange{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};
// 0x80 + 32 - 1 = 0x9F, the last byte the table covers.
constexpr char32_t LastUpperControl = FirstUpperByte + kUpperControlRange.size() - 1;

char EncodeCodePoint(char32_t codePoint)
{
    // Code points from 0x80 to 0x9F are left out here because the table decides them: U+00E9
    // passes as 0xE9, but U+0080 is not in the table and becomes '?'.
    const bool sameInLatin1 =
        codePoint < FirstUpperByte || (codePoint > LastUpperControl && codePoint <= LastLatin1);
    if (sameInLatin1)
        return static_cast<char>(codePoint);
    const auto* it = std::find(kUpperControlRange.begin(), kUpperControlRange.end(), codePoint);
    if (it == kUpperControlRange.end())
        return UnmappableByte;
    // The place in the table gives the byte: U+20AC at index 0 becomes 0x80, U+0178 at index 31
    // becomes 0x9F.
    return static_cast<char>(FirstUpperByte + (it - kUpperControlRange.begin()));
}

// One byte per code point, so a character outside the BMP becomes a single '?'.
QByteArray EncodeWindows1252(const QString& text)
{
    QByteArray bytes;
    for (const char32_t codePoint : text.toUcs4())
        bytes.append(EncodeCodePoint(codePoint));
    return bytes;
}

void AppendLittleEndian(QByteArray& bytes, std::int32_t value)
{
    std::array<char, sizeof(value)> raw{};
    qToLittleEndian(value, raw.data());
    bytes.append(raw.data(), static_cast<qsizetype>(raw.size()));
}

} // namespace

LogFont MakeLogFont(const QString& faceName)
{
    LogFont font;
    font.height = TestFontHeight;
    font.width = TestFontWidth;
    font.weight = TestFontWeight;
    font.charSet = DefaultCharset;

    const QByteArray name = EncodeWindows1252(faceName);
    // Checked in converted bytes and before the copy: 31 bytes pass, 32 raise the error, so the
    // copy cannot run past the 33-byte field.
    if (name.size() > LogFontMaxFaceNameBytes)
        RaiseError(error_number::SubscriptOutOfRange);
    // The record starts zeroed, so the name's terminating zero is already in place.
    std::copy(name.begin(), name.end(), font.faceName.begin());
    return font;
}

QByteArray ToBytes(const LogFont& font)
{
    QByteArray bytes;
    bytes.reserve(LogFontByteSize);
    // The order of both lists is the record's layout, so a field moved here moves in the output.
    // The sizes add up to 5 * 4 + 8 + 33 = 61 bytes.
    for (const std::int32_t value :
         {font.height, font.width, font.escapement, font.orientation, font.weight})
        AppendLittleEndian(bytes, value);
    for (const std::uint8_t value :
         {font.italic, font.underline, font.strikeOut, font.charSet, font.outPrecision,
          font.clipPrecision, font.quality, font.pitchAndFamily})
        bytes.append(static_cast<char>(value));
    bytes.append(reinterpret_cast<const char*>(font.faceName.data()),
                 static_cast<qsizetype>(font.faceName.size()));
    return bytes;
}

} // namespace ct380
