// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "shared/registry_file_format.h"

#include "resources/string_ids.h"

#include <QStringDecoder>
#include <QtEndian>

#include <algorithm>
#include <optional>

namespace ct380 {
namespace {

const QChar kSeparator = QLatin1Char('\\');
const QChar kQuote = QLatin1Char('"');
const QChar kEscape = QLatin1Char('\\');
const QChar kContinuation = QLatin1Char('\\');
const QChar kAssign = QLatin1Char('=');
const QChar kSectionOpen = QLatin1Char('[');
const QChar kSectionClose = QLatin1Char(']');
const QChar kDeletion = QLatin1Char('-');
const QChar kComment = QLatin1Char(';');
const QChar kDefaultValueName = QLatin1Char('@');
const QChar kByteSeparator = QLatin1Char(',');
const QChar kTypeOpen = QLatin1Char('(');
const QChar kTypeSeparator = QLatin1Char(':');
const QChar kCarriageReturn = QLatin1Char('\r');
const QChar kLineFeed = QLatin1Char('\n');
constexpr QLatin1String kDwordPrefix("dword:");
constexpr QLatin1String kHexPrefix("hex");
constexpr QLatin1String kTypeClose("):");
constexpr QLatin1String kHiveRootPrefix("HKEY_");
constexpr QLatin1String kContinuedLineIndent("  ");
constexpr int kHexBase = 16;
constexpr int kDwordDigits = 8;
constexpr int kByteDigits = 2;
constexpr int kTypeDigits = 8;
constexpr qsizetype kDwordBytes = sizeof(std::uint32_t);
// regedit breaks a byte list once the line reaches this many characters.
constexpr qsizetype kHexLineLength = 77;
constexpr qsizetype kByteWidth = 3;

constexpr char kUtf16LeMark[] = "\xff\xfe";
constexpr char kUtf16BeMark[] = "\xfe\xff";
constexpr char kUtf8Mark[] = "\xef\xbb\xbf";
constexpr qsizetype kUtf16MarkSize = 2;
constexpr qsizetype kUtf8MarkSize = 3;

bool IsBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

bool IsHexDigit(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
           (c >= QLatin1Char('a') && c <= QLatin1Char('f')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

qsizetype SkipBlanks(QStringView text, qsizetype pos)
{
    while (pos < text.size() && IsBlank(text[pos]))
        ++pos;
    return pos;
}

// Nothing but blanks and perhaps a comment from pos on.
bool OnlyCommentFrom(QStringView text, qsizetype pos)
{
    pos = SkipBlanks(text, pos);
    return pos == text.size() || text[pos] == kComment;
}

std::optional<std::uint32_t> HexNumber(QStringView digits, int maxDigits)
{
    if (digits.isEmpty() || digits.size() > maxDigits ||
        !std::all_of(digits.begin(), digits.end(), IsHexDigit))
        return std::nullopt;
    return digits.toUInt(nullptr, kHexBase);
}

RegistryLine Unreadable(std::int32_t problem, bool opensSection = false)
{
    RegistryLine line;
    line.kind = RegistryLineKind::Unreadable;
    line.problem = problem;
    line.opensSection = opensSection;
    return line;
}

void AppendUtf16Le(QByteArray& bytes, QChar c)
{
    bytes.append(static_cast<char>(c.unicode() & 0xff));
    bytes.append(static_cast<char>(c.unicode() >> 8));
}

// ---- reading

// Reads the quoted text that starts at pos as regedit does: \\ \" \n \r stand for their
// characters, a backslash before any other character is dropped, and \0 is refused. pos ends
// after the closing quote.
std::optional<QString> ReadQuoted(QStringView text, qsizetype& pos)
{
    // Most texts hold no escape: they are taken whole.
    const qsizetype close = text.indexOf(kQuote, pos + 1);
    if (close > 0 && !text.mid(pos + 1, close - pos - 1).contains(kEscape)) {
        const QString plain = text.mid(pos + 1, close - pos - 1).toString();
        pos = close + 1;
        return plain;
    }
    QString out;
    out.reserve(text.size() - pos);
    for (++pos; pos < text.size(); ++pos) {
        QChar c = text[pos];
        if (c == kQuote) {
            ++pos;
            return out;
        }
        if (c == kEscape) {
            if (++pos == text.size())
                return std::nullopt;
            c = text[pos];
            if (c == QLatin1Char('n'))
                c = kLineFeed;
            else if (c == QLatin1Char('r'))
                c = kCarriageReturn;
            else if (c == QLatin1Char('0'))
                return std::nullopt;
        }
        out += c;
    }
    return std::nullopt;
}

// Bytes as regedit reads them: hex pairs separated by commas, with blanks around them, and a
// comma or a comment at the end.
std::optional<QByteArray> ReadBytes(QStringView list)
{
    QByteArray bytes;
    qsizetype pos = 0;
    while (true) {
        pos = SkipBlanks(list, pos);
        if (pos == list.size() || list[pos] == kComment)
            return bytes;
        const qsizetype start = pos;
        while (pos < list.size() && IsHexDigit(list[pos]))
            ++pos;
        const auto byte = HexNumber(list.mid(start, pos - start), kByteDigits);
        if (!byte)
            return std::nullopt;
        bytes.append(static_cast<char>(*byte));
        pos = SkipBlanks(list, pos);
        if (pos == list.size() || list[pos] == kComment)
            return bytes;
        if (list[pos] != kByteSeparator)
            return std::nullopt;
        ++pos;
    }
}

// The registry's own text form: UTF-16LE code units, kept as they are, up to the terminating
// zero; a last odd byte is no character.
QString TextOfBytes(const QByteArray& bytes)
{
    QString text;
    text.reserve(bytes.size() / 2);
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
        text += QChar(qFromLittleEndian<char16_t>(bytes.constData() + i));
    if (text.endsWith(QChar::Null))
        text.chop(1);
    return text;
}

std::optional<SettingValue> TypedBytes(std::uint32_t type, const QByteArray& bytes,
                                       std::int32_t& problem)
{
    switch (static_cast<SettingType>(type)) {
    case SettingType::String:
        return SettingValue::Text(TextOfBytes(bytes));
    case SettingType::DWord: {
        // regedit keeps as many bytes as it is given; a short number holds the low bytes.
        if (bytes.isEmpty() || bytes.size() > kDwordBytes) {
            problem = res::BadNumberSize;
            return std::nullopt;
        }
        char number[kDwordBytes] = {};
        std::copy(bytes.begin(), bytes.end(), number);
        return SettingValue::Number(qFromLittleEndian<std::uint32_t>(number));
    }
    default:
        return SettingValue::Bytes(bytes, static_cast<SettingType>(type));
    }
}

// "hex:" followed by bytes, or "hex(type):" for any other type than binary.
std::optional<SettingValue> ReadHex(QStringView rest, std::int32_t& problem)
{
    std::uint32_t type = static_cast<std::uint32_t>(SettingType::Binary);
    if (rest.startsWith(kTypeSeparator)) {
        rest = rest.mid(1);
    } else {
        const qsizetype close = rest.indexOf(kTypeClose);
        const auto number = rest.startsWith(kTypeOpen) && close > 0
                                ? HexNumber(rest.mid(1, close - 1), kTypeDigits)
                                : std::nullopt;
        if (!number) {
            problem = res::UnknownValueType;
            return std::nullopt;
        }
        type = *number;
        rest = rest.mid(close + kTypeClose.size());
    }
    const auto bytes = ReadBytes(rest);
    if (!bytes) {
        problem = res::BadByteList;
        return std::nullopt;
    }
    return TypedBytes(type, *bytes, problem);
}

std::optional<SettingValue> ReadNumber(QStringView rest, std::int32_t& problem)
{
    const qsizetype start = SkipBlanks(rest, 0);
    qsizetype end = start;
    while (end < rest.size() && IsHexDigit(rest[end]))
        ++end;
    const auto number = HexNumber(rest.mid(start, end - start), kDwordDigits);
    if (!number || (end < rest.size() && !IsBlank(rest[end]) && rest[end] != kComment)) {
        problem = res::BadNumber;
        return std::nullopt;
    }
    if (!OnlyCommentFrom(rest, end)) {
        problem = res::TextAfterValue;
        return std::nullopt;
    }
    return SettingValue::Number(*number);
}

std::optional<SettingValue> ReadText(QStringView data, std::int32_t& problem)
{
    qsizetype pos = 0;
    const auto text = ReadQuoted(data, pos);
    if (!text) {
        problem = res::UnterminatedText;
        return std::nullopt;
    }
    if (!OnlyCommentFrom(data, pos)) {
        problem = res::TextAfterValue;
        return std::nullopt;
    }
    return SettingValue::Text(*text);
}

// Reads what follows the '=' of a value line into line.
void ReadData(QStringView data, RegistryLine& line)
{
    std::int32_t problem = res::UnknownValueType;
    std::optional<SettingValue> value;
    if (data.startsWith(kQuote)) {
        value = ReadText(data, problem);
    } else if (data.startsWith(kDeletion)) {
        if (OnlyCommentFrom(data, 1)) {
            line.kind = RegistryLineKind::ValueDeletion;
            return;
        }
        problem = res::TextAfterValue;
    } else if (data.startsWith(kDwordPrefix, Qt::CaseInsensitive)) {
        value = ReadNumber(data.mid(kDwordPrefix.size()), problem);
    } else if (data.startsWith(kHexPrefix, Qt::CaseInsensitive)) {
        value = ReadHex(data.mid(kHexPrefix.size()), problem);
    }
    if (!value) {
        line = Unreadable(problem);
        return;
    }
    line.value = std::move(*value);
}

RegistryLine ReadSection(QStringView rest)
{
    const bool deletion = rest.startsWith(kDeletion);
    if (deletion)
        rest = rest.mid(1);
    // Key names may hold ']', so the section ends at the last one; regedit reads nothing
    // after it.
    const qsizetype close = rest.lastIndexOf(kSectionClose);
    if (close < 0)
        return Unreadable(res::NoClosingBracket, true);
    const QStringView path = rest.left(close);
    const QStringView root(CurrentUserRootName);
    QStringView key;
    if (path.compare(root, Qt::CaseInsensitive) != 0) {
        if (!path.startsWith(root, Qt::CaseInsensitive) || path.size() == root.size() ||
            path[root.size()] != kSeparator)
            return Unreadable(path.startsWith(kHiveRootPrefix, Qt::CaseInsensitive)
                                  ? res::KeyOfAnotherHive
                                  : res::NotARegistryLine,
                              true);
        key = path.mid(root.size() + 1);
        while (key.startsWith(kSeparator))
            key = key.mid(1);
        while (key.endsWith(kSeparator))
            key.chop(1);
    }
    // The hive itself is never removed.
    if ((!key.isEmpty() && !IsStorableKeyPath(key)) || (deletion && key.isEmpty()))
        return Unreadable(res::UnstorableKeyPath, true);
    RegistryLine line;
    line.kind = deletion ? RegistryLineKind::KeyDeletion : RegistryLineKind::Section;
    line.key = key.toString();
    line.opensSection = true;
    return line;
}

// Where the byte list of a hex value line starts, or -1 when the line is no such line.
qsizetype HexDataStart(QStringView line)
{
    qsizetype pos = SkipBlanks(line, 0);
    if (pos == line.size())
        return -1;
    if (line[pos] == kDefaultValueName)
        ++pos;
    else if (line[pos] != kQuote || !ReadQuoted(line, pos))
        return -1;
    pos = SkipBlanks(line, pos);
    if (pos == line.size() || line[pos] != kAssign)
        return -1;
    pos = SkipBlanks(line, pos + 1);
    const QStringView data = line.mid(pos);
    if (!data.startsWith(kHexPrefix, Qt::CaseInsensitive))
        return -1;
    const qsizetype colon = data.indexOf(kTypeSeparator);
    return colon < 0 ? -1 : pos + colon + 1;
}

// Where the continuing backslash of a byte list stands, or -1.
qsizetype ContinuationAt(QStringView line, bool continuation)
{
    // Most lines end in no backslash and hold no comment: they are told apart at once.
    qsizetype last = line.size();
    while (last > 0 && IsBlank(line[last - 1]))
        --last;
    if (last == 0 || (line[last - 1] != kContinuation && !line.contains(kComment)))
        return -1;
    qsizetype pos = continuation ? SkipBlanks(line, 0) : HexDataStart(line);
    if (pos < 0 || (continuation && (pos == line.size() || !IsHexDigit(line[pos]))))
        return -1;
    while (pos < line.size() &&
           (IsHexDigit(line[pos]) || IsBlank(line[pos]) || line[pos] == kByteSeparator))
        ++pos;
    if (pos == line.size() || line[pos] != kContinuation || !OnlyCommentFrom(line, pos + 1))
        return -1;
    return pos;
}

// Splits at CR LF, LF or CR; a line break at the very end opens no further line.
QStringList SplitLines(QStringView text)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != kLineFeed && text[i] != kCarriageReturn)
            continue;
        lines << text.mid(start, i - start).toString();
        if (text[i] == kCarriageReturn && i + 1 < text.size() && text[i + 1] == kLineFeed)
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines << text.mid(start).toString();
    return lines;
}

// Code units as they are, so an unpaired surrogate stays one; a last odd byte is dropped.
QString Utf16Text(const QByteArray& data, qsizetype start, bool bigEndian)
{
    QString text((data.size() - start) / 2, Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype i = start; i + 1 < data.size(); i += 2) {
        const char* unit = data.constData() + i;
        *out++ =
            QChar(bigEndian ? qFromBigEndian<char16_t>(unit) : qFromLittleEndian<char16_t>(unit));
    }
    return text;
}

QStringList EightBitLines(const QByteArray& data, qsizetype start)
{
    QStringList lines;
    const auto decode = [&](qsizetype from, qsizetype to) {
        const QByteArrayView bytes(data.constData() + from, to - from);
        QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        const QString line = utf8.decode(bytes);
        lines << (utf8.hasError() ? QString::fromLatin1(bytes) : line);
    };
    qsizetype lineStart = start;
    for (qsizetype i = start; i < data.size(); ++i) {
        if (data[i] != '\n' && data[i] != '\r')
            continue;
        decode(lineStart, i);
        if (data[i] == '\r' && i + 1 < data.size() && data[i + 1] == '\n')
            ++i;
        lineStart = i + 1;
    }
    if (lineStart < data.size())
        decode(lineStart, data.size());
    return lines;
}

// ---- writing

QString Quoted(const QString& text)
{
    QString out = kQuote;
    out.reserve(text.size() + 2);
    for (const QChar c : text) {
        if (c == kEscape || c == kQuote)
            out.append(kEscape).append(c);
        else if (c == kLineFeed)
            out += QLatin1String("\\n");
        else if (c == kCarriageReturn)
            out += QLatin1String("\\r");
        else
            out += c;
    }
    return out + kQuote;
}

// Little-endian UTF-16 with the terminating zero, as the registry keeps a text.
QByteArray BytesOfText(const QString& text)
{
    QByteArray bytes;
    bytes.reserve((text.size() + 1) * 2);
    for (const QChar c : text)
        AppendUtf16Le(bytes, c);
    AppendUtf16Le(bytes, QChar::Null);
    return bytes;
}

QStringList HexLines(QString line, SettingType type, const QByteArray& bytes)
{
    line += kHexPrefix;
    if (type == SettingType::Binary)
        line += kTypeSeparator;
    else
        line +=
            kTypeOpen + QString::number(static_cast<std::uint32_t>(type), kHexBase) + kTypeClose;
    QStringList lines;
    qsizetype length = line.size();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        line += QStringLiteral("%1").arg(static_cast<unsigned char>(bytes[i]), kByteDigits,
                                         kHexBase, QLatin1Char('0'));
        if (i == bytes.size() - 1)
            break;
        line += kByteSeparator;
        length += kByteWidth;
        if (length >= kHexLineLength) {
            lines << line + kContinuation;
            line = kContinuedLineIndent;
            length = line.size();
        }
    }
    lines << line;
    return lines;
}

} // namespace

RegistryLine ReadRegistryLine(QStringView text)
{
    qsizetype pos = SkipBlanks(text, 0);
    if (pos == text.size())
        return {};
    RegistryLine line;
    const QChar first = text[pos];
    if (first == kComment) {
        line.kind = RegistryLineKind::Comment;
        return line;
    }
    if (first == kSectionOpen)
        return ReadSection(text.mid(pos + 1));
    if (first == kDefaultValueName) {
        ++pos;
    } else if (first == kQuote) {
        const auto name = ReadQuoted(text, pos);
        if (!name)
            return Unreadable(res::UnterminatedText);
        if (!IsStorableName(*name))
            return Unreadable(res::UnstorableValueName);
        line.name = *name;
    } else {
        return Unreadable(res::NotARegistryLine);
    }
    pos = SkipBlanks(text, pos);
    if (pos == text.size() || text[pos] != kAssign)
        return Unreadable(res::NoAssignment);
    line.kind = RegistryLineKind::Value;
    ReadData(text.mid(SkipBlanks(text, pos + 1)), line);
    return line;
}

bool ContinuesOnNextLine(QStringView line, bool continuation)
{
    return ContinuationAt(line, continuation) >= 0;
}

bool IsByteListLine(QStringView line)
{
    const qsizetype pos = SkipBlanks(line, 0);
    return pos < line.size() && IsHexDigit(line[pos]);
}

QStringView ContinuedPart(QStringView line, bool continuation)
{
    const qsizetype at = ContinuationAt(line, continuation);
    const qsizetype start = continuation ? SkipBlanks(line, 0) : 0;
    return at < 0 ? line.mid(start) : line.mid(start, at - start);
}

QStringList FormatValueLines(const QString& name, const SettingValue& value)
{
    const QString start = (name.isEmpty() ? QString(kDefaultValueName) : Quoted(name)) + kAssign;
    switch (value.type) {
    case SettingType::String:
        // regedit ends a quoted text at a NUL, so a text holding one goes as its bytes.
        if (value.text.contains(QChar::Null))
            return HexLines(start, SettingType::String, BytesOfText(value.text));
        return {start + Quoted(value.text)};
    case SettingType::DWord:
        return {start + kDwordPrefix +
                QStringLiteral("%1").arg(value.dword, kDwordDigits, kHexBase, QLatin1Char('0'))};
    default:
        return HexLines(start, value.type, value.bytes);
    }
}

QString FormatSectionLine(const QString& path)
{
    return kSectionOpen + QString::fromUtf16(CurrentUserRootName) + kSeparator + path +
           kSectionClose;
}

QStringList DecodeRegistryLines(const QByteArray& data)
{
    if (data.startsWith(kUtf16LeMark))
        return SplitLines(Utf16Text(data, kUtf16MarkSize, false));
    if (data.startsWith(kUtf16BeMark))
        return SplitLines(Utf16Text(data, kUtf16MarkSize, true));
    if (data.startsWith(kUtf8Mark))
        return EightBitLines(data, kUtf8MarkSize);
    // Without a mark, UTF-16 shows itself by the zero high byte of its first letter.
    if (data.size() >= 2 && data[0] != '\0' && data[1] == '\0')
        return SplitLines(Utf16Text(data, 0, false));
    if (data.size() >= 2 && data[0] == '\0' && data[1] != '\0')
        return SplitLines(Utf16Text(data, 0, true));
    return EightBitLines(data, 0);
}

QByteArray EncodeRegistryLines(const QStringList& lines)
{
    qsizetype units = 1;
    for (const QString& line : lines)
        units += line.size() + 2;
    QByteArray bytes;
    bytes.reserve(units * 2);
    bytes.append(kUtf16LeMark, kUtf16MarkSize);
    for (const QString& line : lines) {
        for (const QChar c : line)
            AppendUtf16Le(bytes, c);
        AppendUtf16Le(bytes, kCarriageReturn);
        AppendUtf16Le(bytes, kLineFeed);
    }
    return bytes;
}

} // namespace ct380
