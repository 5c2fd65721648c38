// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "sim/host/xml_text.h"

#include "sim/host/sim_host_errors.h"

#include <QStringDecoder>

#include <sstream>

namespace ct380::sim {
namespace {

// Converts between QString and UTF-8 for pugixml and finds characters that XML cannot carry.
// UnreadableCharacter scans a whole document, raw characters first and numeric references second;
// XmlValue checks a single value, where an ampersand is a character like any other, before
// converting it. Both share UncarriedCharacter and the ranges here, which leave out the
// surrogates, U+FFFE, U+FFFF and the control characters below U+0020 other than tab, line feed and
// carriage return.
bool IsXmlCharacter(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
           (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

QString Described(char32_t c, qsizetype position)
{
    // Pads to four hexadecimal digits and counts from one: 0xB at index 4 reads "the character
    // U+000B at position 5".
    return QStringLiteral("the character U+%1 at position %2")
        .arg(QStringLiteral("%1").arg(static_cast<uint>(c), 4, 16, QLatin1Char('0')).toUpper())
        .arg(position + 1);
}

// The first character the text holds as it stands that XML cannot carry.
std::optional<QString> UncarriedCharacter(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        // A complete pair stands for a character from U+10000 up, all of which XML allows, so both
        // units are skipped. A surrogate without its partner falls through to the refusal below.
        if (QChar::isHighSurrogate(unit) && i + 1 < text.size() &&
            QChar::isLowSurrogate(text[i + 1].unicode())) {
            ++i;
            continue;
        }
        if (QChar::isSurrogate(unit) || !IsXmlCharacter(unit))
            return Described(unit, i);
    }
    return std::nullopt;
}

// The character a reference "&#...;" or "&#x...;" at position i stands for; nothing when the
// text there is no complete reference. Large numbers saturate beyond the last character.
std::optional<char32_t> ReferencedCharacter(const QString& text, qsizetype i, qsizetype& end)
{
    qsizetype j = i + 2;
    // XML knows only the small x here; "&#X41;" finds no digit and counts as unfinished.
    const bool hex = j < text.size() && text[j] == QLatin1Char('x');
    if (hex)
        ++j;
    const int base = hex ? 16 : 10;
    char32_t value = 0;
    const qsizetype first = j;
    for (; j < text.size(); ++j) {
        const char16_t u = text[j].unicode();
        int d = -1;
        if (u >= '0' && u <= '9')
            d = u - '0';
        else if (hex && u >= 'a' && u <= 'f')
            d = u - 'a' + 10;
        else if (hex && u >= 'A' && u <= 'F')
            d = u - 'A' + 10;
        if (d < 0)
            break;
        // Growth stops once the value passes 0x10FFFF, so it cannot wrap round to a valid
        // character: the largest result is 0x10FFFF * 16 + 15 = 0x10FFFFF. For "&#x41;" the value
        // goes 4, then 65.
        value = value > 0x10FFFF ? value : value * static_cast<char32_t>(base) + d;
    }
    // At least one digit and the semicolon are required, so "&#;" and "&#12" both fail.
    if (j == first || j >= text.size() || text[j] != QLatin1Char(';'))
        return std::nullopt;
    end = j;
    return value;
}

} // namespace

QString XmlText(const pugi::xml_node& node)
{
    std::ostringstream text;
    node.print(text, "", pugi::format_raw | pugi::format_no_declaration);
    return FromUtf8(text.str().c_str());
}

std::string Utf8(const QString& text)
{
    return text.toStdString();
}

QString FromUtf8(const char* text)
{
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless |
                                                       QStringConverter::Flag::ConvertInitialBom);
    return decoder(QByteArrayView(text));
}

std::optional<QString> UnreadableCharacter(const QString& document)
{
    // A raw character is reported ahead of a bad reference, even one that stands earlier.
    if (auto raw = UncarriedCharacter(document))
        return raw;
    for (qsizetype i = 0; i + 1 < document.size(); ++i) {
        if (document[i] != QLatin1Char('&') || document[i + 1] != QLatin1Char('#'))
            continue;
        qsizetype end = i;
        const auto c = ReferencedCharacter(document, i, end);
        if (!c)
            return QStringLiteral("an unfinished character reference at position %1").arg(i + 1);
        // "&#0;" is complete but stands for U+0000, so it is refused here and not as unfinished.
        if (!IsXmlCharacter(*c))
            return QStringLiteral("a reference to ") + Described(*c, i);
        // Goes on from the semicolon, which the loop then steps over.
        i = end;
    }
    return std::nullopt;
}

std::string XmlValue(const QString& value, Raiser raise, std::int32_t error, const QString& what)
{
    if (const auto bad = UncarriedCharacter(value))
        raise(error, QStringLiteral("%1 holds %2, which XML cannot carry.").arg(what, *bad));
    return Utf8(value);
}

} // namespace ct380::sim
