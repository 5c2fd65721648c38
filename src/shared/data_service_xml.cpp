// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "shared/data_service_xml.h"

#include "resources/string_ids.h"
#include "resources/string_table.h"
#include <CT380DUDeveviduze/host/com_error.h>

#include <QStringDecoder>
#include <QXmlStreamReader>

#include <algorithm>

#include <pugixml.hpp>

#include <sstream>
#include <string>
#include <string_view>

namespace ct380 {
namespace {

bool IsXmlCharacter(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
           (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

// The text of UTF-8 bytes, keeping a U+FEFF they begin with: QString::fromUtf8 takes it for a
// byte order mark and drops it, and a value may well begin with it.
QString FromUtf8(std::string_view bytes)
{
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless |
                                                       QStringConverter::Flag::ConvertInitialBom);
    return decoder(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

// The character as U+ and at least four hex digits.
QString CodePoint(char32_t c)
{
    return QStringLiteral("U+") +
           QStringLiteral("%1").arg(static_cast<uint>(c), 4, 16, QLatin1Char('0')).toUpper();
}

// Where the text holds a character XML cannot carry (a surrogate without its partner too), or
// -1.
qsizetype UncarriedCharacterAt(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        if (QChar::isHighSurrogate(unit) && i + 1 < text.size() &&
            QChar::isLowSurrogate(text[i + 1].unicode()))
            ++i;
        else if (QChar::isSurrogate(unit) || !IsXmlCharacter(unit))
            return i;
    }
    return -1;
}

bool IsAsciiNameStart(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || c == QLatin1Char('_');
}

bool IsAsciiNamePart(QChar c)
{
    return IsAsciiNameStart(c) || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
           c == QLatin1Char('.') || c == QLatin1Char('-');
}

// A name of ASCII letters, digits, '.', '-' and '_' that begins with a letter or '_', or two such
// names joined by one ':'.
bool IsAsciiName(QStringView name)
{
    const qsizetype colon = name.indexOf(QLatin1Char(':'));
    const auto isPart = [](QStringView part) {
        return !part.isEmpty() && IsAsciiNameStart(part.front()) &&
               std::all_of(part.begin(), part.end(), IsAsciiNamePart);
    };
    return colon < 0 ? isPart(name) : isPart(name.left(colon)) && isPart(name.mid(colon + 1));
}

} // namespace

void RequireXmlCharacters(const QString& attribute, const QString& value)
{
    for (qsizetype i = 0; i < value.size(); ++i) {
        const char16_t unit = value[i].unicode();
        char32_t c = unit;
        // A surrogate pair stands for one character beyond the 16-bit range; a surrogate
        // without its partner stands for none and cannot be written in UTF-8 at all.
        if (QChar::isHighSurrogate(unit) && i + 1 < value.size() &&
            QChar::isLowSurrogate(value[i + 1].unicode())) {
            ++i;
            continue;
        }
        if (QChar::isSurrogate(unit) || !IsXmlCharacter(c))
            throw ComError(error_number::InvalidPropertyValue,
                           LoadResString(res::CharacterXmlCannotCarry)
                               .arg(attribute, CodePoint(c))
                               .arg(i + 1));
    }
}

QString EscapedAttributeValue(const QString& attribute, const QString& value)
{
    RequireXmlCharacters(attribute, value);
    pugi::xml_document document;
    document.append_child("v").append_attribute("a").set_value(value.toUtf8().constData());
    std::ostringstream printed;
    document.print(printed, "", pugi::format_raw | pugi::format_no_declaration,
                   pugi::encoding_utf8);
    // The writer's text of <v a="..."/> less its frame is the escaped value alone.
    constexpr std::string_view open = "<v a=\"";
    constexpr std::string_view close = "\"/>";
    const std::string text = printed.str();
    return FromUtf8(
        std::string_view(text).substr(open.size(), text.size() - open.size() - close.size()));
}

DataServiceReply::DataServiceReply(const QString& text)
{
    const auto refuse = [](qint64 line, qint64 column, const QString& what) {
        throw ComError(error_number::ApplicationDefined,
                       LoadResString(res::UnreadableReply).arg(line).arg(column).arg(what));
    };
    // The reader checks most characters it is given, but passes a surrogate without its
    // partner, and takes a NUL inside a tag for the end of the text.
    if (const qsizetype at = UncarriedCharacterAt(text); at >= 0) {
        const qsizetype lineStart = text.lastIndexOf(QLatin1Char('\n'), at) + 1;
        refuse(text.left(at).count(QLatin1Char('\n')) + 1, at - lineStart + 1,
               LoadResString(res::ReplyCharacterXmlCannotCarry).arg(CodePoint(text[at].unicode())));
    }
    QXmlStreamReader reader(text);
    // A prefix is part of the name.
    reader.setNamespaceProcessing(false);
    // The reader lets some characters no name may have into the name of an attribute ("a$"):
    // every name is checked here.
    const auto requireName = [&](QStringView name, bool prefixed = true) {
        if (!IsAsciiName(name) || (!prefixed && name.contains(QLatin1Char(':'))))
            refuse(reader.lineNumber(), reader.columnNumber(),
                   LoadResString(res::ReplyNameNotAscii).arg(name));
    };
    bool rootRead = false;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::DTD)
            refuse(reader.lineNumber(), reader.columnNumber(),
                   LoadResString(res::ReplyWithDocumentType));
        if (token == QXmlStreamReader::ProcessingInstruction)
            requireName(reader.processingInstructionTarget(), false);
        if (token != QXmlStreamReader::StartElement)
            continue;
        requireName(reader.qualifiedName());
        for (const QXmlStreamAttribute& attribute : reader.attributes())
            requireName(attribute.qualifiedName());
        if (!rootRead) {
            rootRead = true;
            for (const QXmlStreamAttribute& attribute : reader.attributes())
                attributes_.insert(attribute.qualifiedName().toString(),
                                   attribute.value().toString());
        }
    }
    if (reader.hasError())
        refuse(reader.lineNumber(), reader.columnNumber(), reader.errorString());
}

bool DataServiceReply::Has(const char* name) const
{
    return attributes_.contains(QString::fromUtf8(name));
}

QString DataServiceReply::Required(const char* name) const
{
    if (!Has(name))
        RaiseError(error_number::InvalidUseOfNull);
    return Text(name);
}

QString DataServiceReply::Text(const char* name) const
{
    return attributes_.value(QString::fromUtf8(name));
}

} // namespace ct380
