// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "shared/text_util.h"
#include "support/com_error_matchers.h"
#include <CT380DUDeveviduze/host/com_error.h>

#include <gtest/gtest.h>

#include <cstdint>

namespace ct380 {
namespace {

using testing::RaisesComError;

// Checks the font record that MakeLogFont builds from a name and the bytes ToBytes packs it into.
// The 28 bytes of fixed fields come first and the face name fills the remaining 33 of the 61, so
// most tests cut the result at this offset and look at one part. Bytes are compared as hexadecimal
// text, which keeps a failure readable.
constexpr int FaceNameOffset = LogFontByteSize - static_cast<int>(LogFontFaceNameSize);

QByteArray FaceNameBytes(const LogFont& font)
{
    return ToBytes(font).mid(FaceNameOffset);
}

// Gives the whole face name field as it should be packed: "Arial" gets 28 zero bytes after its 5.
// The name must not be longer than the field.
QByteArray ZeroPadded(const QByteArray& name)
{
    return name + QByteArray(static_cast<int>(LogFontFaceNameSize) - name.size(), '\0');
}

TEST(MakeLogFont, FixedFieldsArePackedLittleEndianWithoutPadding)
{
    const QByteArray bytes = ToBytes(MakeLogFont(QStringLiteral("Arial")));
    ASSERT_EQ(bytes.size(), 61);
    // Little-endian puts the low byte first, so height 10 is 0a 00 00 00.
    const QByteArray fixed = QByteArray::fromHex("0a000000"   // height
                                                 "0a000000"   // width
                                                 "00000000"   // escapement
                                                 "00000000"   // orientation
                                                 "c8000000"   // weight 200
                                                 "000000"     // italic, underline, strike-out
                                                 "01"         // default character set
                                                 "00000000"); // precisions, quality, pitch
    EXPECT_EQ(bytes.left(FaceNameOffset).toHex(), fixed.toHex());
    EXPECT_EQ(bytes.mid(FaceNameOffset).toHex(), ZeroPadded("Arial").toHex());
}

TEST(MakeLogFont, EveryFieldOfTheRecordSurvivesPacking)
{
    // Neighbouring fields get different values, so that two swapped ones would show. Height -2
    // checks the sign (fe ff ff ff), and weight 700, which is 0x02bc, the byte order.
    LogFont font;
    font.height = -2;
    font.width = 0x01020304;
    font.escapement = 5;
    font.orientation = 6;
    font.weight = 700;
    font.italic = 1;
    font.underline = 2;
    font.strikeOut = 3;
    font.charSet = 128;
    font.outPrecision = 4;
    font.clipPrecision = 5;
    font.quality = 6;
    font.pitchAndFamily = 7;
    // Sets the very last byte, to show that the field is packed in full and not just up to its
    // first zero.
    font.faceName.back() = 0xAB;
    const QByteArray expected = QByteArray::fromHex("feffffff"            // height -2
                                                    "04030201"            // width
                                                    "05000000"            // escapement
                                                    "06000000"            // orientation
                                                    "bc020000"            // weight 700
                                                    "0102038004050607") + // the eight bytes
                                QByteArray(32, '\0') +
                                QByteArray(1, '\xab');
    EXPECT_EQ(ToBytes(font).toHex(), expected.toHex());
}

TEST(MakeLogFont, EmptyNameGivesAnAllZeroFaceName)
{
    const LogFont font = MakeLogFont(QString());
    for (const std::uint8_t byte : font.faceName)
        EXPECT_EQ(byte, 0);
    // An empty name is no error; the other fields keep their usual values.
    EXPECT_EQ(font.height, 10);
    EXPECT_EQ(font.charSet, 1);
}

TEST(MakeLogFont, ThirtyOneByteNameFitsWithItsTerminator)
{
    const QByteArray name(LogFontMaxFaceNameBytes, 'x');
    EXPECT_EQ(FaceNameBytes(MakeLogFont(QString::fromLatin1(name))).toHex(),
              ZeroPadded(name).toHex());
}

TEST(MakeLogFont, NameOfThirtyTwoBytesOrMoreIsRefused)
{
    // 32 is the first length refused, although the field itself has 33 bytes.
    for (const int length : {32, 33, 40}) {
        SCOPED_TRACE(length);
        EXPECT_THAT([&] { MakeLogFont(QString(length, u'x')); },
                    RaisesComError(error_number::SubscriptOutOfRange, "Subscript out of range"));
    }
}

TEST(MakeLogFont, NameIsConvertedToWindows1252)
{
    struct Case {
        const char16_t* name;
        QByteArray bytes;
    };
    // The euro sign has a byte of its own, 0x80, so the control character U+0080 becomes a
    // question mark while U+0081 keeps its number. Characters without a byte give one question
    // mark each, and a surrogate pair counts as one character: the emoji between A and B leaves
    // "A?B".
    const Case cases[] = {
        {u"Caf\u00e9 \u00ff", QByteArray("Caf\xe9 \xff")},
        {u"\u20ac\u2122\u0178", QByteArray("\x80\x99\x9f")},
        {u"\u65e5\u672c", QByteArray("??")},
        {u"A\U0001F600B", QByteArray("A?B")},
        {u"\u0080\u0081", QByteArray("?\x81")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.name).toStdString());
        EXPECT_EQ(FaceNameBytes(MakeLogFont(QString::fromUtf16(c.name))).toHex(),
                  ZeroPadded(c.bytes).toHex());
    }
}

TEST(MakeLogFont, LengthLimitCountsConvertedBytes)
{
    // 31 characters outside the BMP are 62 UTF-16 units but only 31 bytes once converted.
    QString name;
    for (int i = 0; i < LogFontMaxFaceNameBytes; ++i)
        name += QString::fromUtf16(u"\U0001F600");
    EXPECT_EQ(FaceNameBytes(MakeLogFont(name)).toHex(),
              ZeroPadded(QByteArray(LogFontMaxFaceNameBytes, '?')).toHex());
}

} // namespace
} // namespace ct380
