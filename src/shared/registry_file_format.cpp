// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "shared/registry_file_format.h"

#include "resources/string_ids.h"

#include <QStringDecoder>
#include <QtEndian>

#include <algorithm>
#include <array>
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
constexpr QLatin1String kHexNumberPrefix("0x");
constexpr QLatin1String kEmptyPart("\\\\");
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

// Only space and tab count as blanks inside a line.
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

// The result may be text.size(), so callers compare before they index.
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

// The checks come before the conversion because toUInt alone would also take forms such as 0x1F.
// Up to eight digits always fit 32 bits, so the conversion cannot overflow.
std::optional<std::uint32_t> HexNumber(QStringView digits, int maxDigits)
{
    if (digits.isEmpty() || digits.size() > maxDigits ||
        !std::all_of(digits.begin(), digits.end(), IsHexDigit))
        return std::nullopt;
    return digits.toUInt(nullptr, kHexBase);
}

// opensSection marks a broken section line, so that the document ignores the values below it
// instead of adding them to the section before.
RegistryLine Unreadable(std::int32_t problem, bool opensSection = false)
{
    RegistryLine line;
    line.kind = RegistryLineKind::Unreadable;
    line.problem = problem;
    line.opensSection = opensSection;
    return line;
}

// Low byte first: U+20AC becomes ac 20.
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
    // For "ab"= with pos at 0, the closing quote is at 3, the text is ab and pos becomes 4. A
    // backslash before the first quote found may mean that this quote is escaped, so such a text
    // goes through the loop below.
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
            // A backslash as the last character has nothing to escape, and the closing quote is
            // missing as well.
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
    // The text ran out before a closing quote; pos is of no use to the caller then.
    return std::nullopt;
}

// Bytes as regedit reads them: hex numbers up to ff (of any number of digits, perhaps after
// 0x) separated by commas, blanks before a number, and a comma, blanks or a comment at the
// end; a blank between a number and its comma ends the list, so only a comment may follow it.
std::optional<QByteArray> ReadBytes(QStringView list)
{
    QByteArray bytes;
    qsizetype pos = 0;
    while (true) {
        pos = SkipBlanks(list, pos);
        if (pos == list.size() || list[pos] == kComment)
            return bytes;
        if (list.mid(pos).startsWith(kHexNumberPrefix, Qt::CaseInsensitive) &&
            pos + kHexNumberPrefix.size() < list.size() &&
            IsHexDigit(list[pos + kHexNumberPrefix.size()]))
            pos += kHexNumberPrefix.size();
        const qsizetype start = pos;
        while (pos < list.size() && IsHexDigit(list[pos]))
            ++pos;
        qsizetype digits = start;
        while (digits + 1 < pos && list[digits] == QLatin1Char('0'))
            ++digits;
        const auto byte = HexNumber(list.mid(digits, pos - digits), kByteDigits);
        if (!byte)
            return std::nullopt;
        bytes.append(static_cast<char>(*byte));
        if (pos < list.size() && list[pos] == kByteSeparator) {
            ++pos;
            continue;
        }
        return OnlyCommentFrom(list, pos) ? std::optional(bytes) : std::nullopt;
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
    // Only one zero at the very end is taken off: 41 00 00 00 gives A. Zeros further in stay part
    // of the text, and FormatValueLines writes such a text as bytes again.
    if (text.endsWith(QChar::Null))
        text.chop(1);
    return text;
}

SettingValue TypedBytes(std::uint32_t type, const QByteArray& bytes)
{
    switch (static_cast<SettingType>(type)) {
    case SettingType::String:
        return SettingValue::Text(TextOfBytes(bytes));
    case SettingType::DWord: {
        // regedit keeps as many bytes as it is given: a number of another size than four keeps
        // them, and reads as the number its first four make. None at all is the number 0.
        char number[kDwordBytes] = {};
        std::copy_n(bytes.begin(), std::min(bytes.size(), kDwordBytes), number);
        SettingValue value = SettingValue::Number(qFromLittleEndian<std::uint32_t>(number));
        if (bytes.size() != kDwordBytes)
            value.bytes = bytes;
        return value;
    }
    default:
        return SettingValue::Bytes(bytes, static_cast<SettingType>(type));
    }
}

// "hex:" followed by bytes, or "hex(type):" for any other type than binary.
// The registry's types of text other than a plain one: with %NAME% in it, and a list.
constexpr auto kExpandableText = static_cast<SettingType>(2);
constexpr auto kTextList = static_cast<SettingType>(7);

bool IsTextType(SettingType type)
{
    return type == SettingType::String || type == kExpandableText || type == kTextList;
}

bool IsTextType(const SettingValue& value)
{
    return IsTextType(value.type);
}

// The characters the ANSI code page 1252 gives the bytes 0x80 to 0x9F; the others are Latin-1's.
// The five bytes the code page leaves free stand for the control characters of their number.
constexpr std::array<char16_t, 32> kCp1252Controls{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
constexpr unsigned char kCp1252ControlsStart = 0x80;

QString FromCp1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        const auto offset = static_cast<std::size_t>(b - kCp1252ControlsStart);
        *out++ = QChar(offset < kCp1252Controls.size() ? kCp1252Controls[offset] : char16_t{b});
    }
    return text;
}

QString FromUtf8OrLatin1(QByteArrayView bytes)
{
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

QString FromEightBit(QByteArrayView bytes, RegistryEncoding encoding)
{
    return encoding == RegistryEncoding::Ansi ? FromCp1252(bytes) : FromUtf8OrLatin1(bytes);
}

// The byte data of a text in an 8-bit file as regedit keeps it: a zero ends it if none does,
// and the whole is converted to UTF-16, zeros inside too.
QByteArray Utf16OfEightBitText(QByteArray bytes, RegistryEncoding encoding)
{
    if (!bytes.endsWith('\0'))
        bytes.append('\0');
    QByteArray utf16;
    utf16.reserve(bytes.size() * 2);
    for (const QChar c : FromEightBit(bytes, encoding))
        AppendUtf16Le(utf16, c);
    return utf16;
}

std::optional<SettingValue> ReadHex(QStringView rest, RegistryEncoding encoding,
                                    std::int32_t& problem)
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
    auto bytes = ReadBytes(rest);
    if (!bytes) {
        problem = res::BadByteList;
        return std::nullopt;
    }
    if (encoding != RegistryEncoding::Utf16 && IsTextType(static_cast<SettingType>(type)) &&
        !bytes->isEmpty())
        bytes = Utf16OfEightBitText(*bytes, encoding);
    return TypedBytes(type, *bytes);
}

std::optional<SettingValue> ReadNumber(QStringView rest, std::int32_t& problem)
{
    const qsizetype start = SkipBlanks(rest, 0);
    qsizetype end = start;
    while (end < rest.size() && IsHexDigit(rest[end]))
        ++end;
    const auto number = HexNumber(rest.mid(start, end - start), kDwordDigits);
    // A character stuck to the digits spoils the number, while text after a blank is an error of
    // its own: 12g is a bad number, 12 g is text after a value.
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

// data must start at the opening quote, which ReadQuoted steps over without checking.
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
void ReadData(QStringView data, RegistryEncoding encoding, RegistryLine& line)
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
    } else if (data.startsWith(kDwordPrefix)) {
        value = ReadNumber(data.mid(kDwordPrefix.size()), problem);
    } else if (data.startsWith(kHexPrefix)) {
        value = ReadHex(data.mid(kHexPrefix.size()), encoding, problem);
        line.eightBitText = value && encoding != RegistryEncoding::Utf16 && IsTextType(*value);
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
    }
    // The registry passes over the empty parts of a path, where two backslashes or more stand
    // in a row; a backslash at either end stands for nothing.
    QString keyPath = key.toString();
    if (keyPath.startsWith(kSeparator) || keyPath.endsWith(kSeparator) ||
        keyPath.contains(kEmptyPart))
        keyPath = keyPath.split(kSeparator, Qt::SkipEmptyParts).join(kSeparator);
    // The hive itself is never removed.
    if ((!keyPath.isEmpty() && !IsStorableKeyPath(keyPath)) || (deletion && keyPath.isEmpty()))
        return Unreadable(res::UnstorableKeyPath, true);
    RegistryLine line;
    line.kind = deletion ? RegistryLineKind::KeyDeletion : RegistryLineKind::Section;
    line.key = std::move(keyPath);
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
    if (!data.startsWith(kHexPrefix))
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
    // Only hex values can go on: a text value is never joined with the next line, even if its own
    // line ends in a backslash.
    qsizetype pos = continuation ? SkipBlanks(line, 0) : HexDataStart(line);
    if (pos < 0 || (continuation && (pos == line.size() || !IsHexDigit(line[pos]))))
        return -1;
    // Passes over anything a byte list may hold without checking its order; ReadBytes does that
    // once the parts are joined. The first other character must be the backslash.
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
        // CR LF is one break, so the LF is stepped over; otherwise an empty line would appear
        // after each line.
        if (text[i] == kCarriageReturn && i + 1 < text.size() && text[i + 1] == kLineFeed)
            ++i;
        start = i + 1;
    }
    // A last line without a break is still a line; after a final break nothing is left to add.
    if (start < text.size())
        lines << text.mid(start).toString();
    return lines;
}

// Code units as they are, so an unpaired surrogate stays one; a last odd byte is dropped.
QString Utf16Text(const QByteArray& data, qsizetype start, bool bigEndian)
{
    // The size matches what the loop writes, so no character stays uninitialized: seven bytes with
    // a mark of two give two characters, and the last byte is left out.
    QString text((data.size() - start) / 2, Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype i = start; i + 1 < data.size(); i += 2) {
        const char* unit = data.constData() + i;
        *out++ =
            QChar(bigEndian ? qFromBigEndian<char16_t>(unit) : qFromLittleEndian<char16_t>(unit));
    }
    return text;
}

QStringList EightBitLines(const QByteArray& data, qsizetype start, RegistryEncoding encoding)
{
    QStringList lines;
    const auto decode = [&](qsizetype from, qsizetype to) {
        lines << FromEightBit(QByteArrayView(data.constData() + from, to - from), encoding);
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
        // Puts in the escapes that ReadQuoted takes out again; a raw line break would split the
        // value over two lines of the file.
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
    // The terminating zero is written out, so A becomes 41 00 00 00; TextOfBytes removes it on
    // reading.
    AppendUtf16Le(bytes, QChar::Null);
    return bytes;
}

// line comes in holding the name and the equals sign, whose length counts towards the first line's
// limit.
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
        // Without the cast to unsigned, a byte above 7f could be taken as a negative number where
        // char is signed.
        line += QStringLiteral("%1").arg(static_cast<unsigned char>(bytes[i]), kByteDigits,
                                         kHexBase, QLatin1Char('0'));
        // The last byte gets neither a comma nor a line break. An empty list never enters the loop
        // and leaves just the prefix.
        if (i == bytes.size() - 1)
            break;
        line += kByteSeparator;
        length += kByteWidth;
        // After "a"=hex: with its 8 characters, 23 bytes bring the length to 77 and the line
        // breaks. A continued line starts at 2 and takes 25 bytes.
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

RegistryLine ReadRegistryLine(QStringView text, RegistryEncoding encoding)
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
    ReadData(text.mid(SkipBlanks(text, pos + 1)), encoding, line);
    return line;
}

bool ContinuesOnNextLine(QStringView line, bool continuation)
{
    return ContinuationAt(line, continuation) >= 0;
}

// Looks at the first character only; a line that starts with a digit but goes wrong later still
// joins the list and makes the whole value unreadable.
bool IsByteListLine(QStringView line)
{
    const qsizetype pos = SkipBlanks(line, 0);
    return pos < line.size() && IsHexDigit(line[pos]);
}

// Cuts off the backslash and any comment after it, and on later lines the indent too. The result
// is a view into line, so the text behind it must outlive it.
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
        if (value.bytes.size() != 0)
            return HexLines(start, SettingType::DWord, value.bytes);
        return {start + kDwordPrefix +
                QStringLiteral("%1").arg(value.dword, kDwordDigits, kHexBase, QLatin1Char('0'))};
    default:
        return HexLines(start, value.type, value.bytes);
    }
}

// Expects a path below the root without separators at its ends; ReadSection then gives the same
// path back.
QString FormatSectionLine(const QString& path)
{
    return kSectionOpen + QString::fromUtf16(CurrentUserRootName) + kSeparator + path +
           kSectionClose;
}

RegistryText DecodeRegistryLines(const QByteArray& data)
{
    const auto utf16 = [&](qsizetype start, bool bigEndian) {
        return RegistryText{SplitLines(Utf16Text(data, start, bigEndian)), RegistryEncoding::Utf16};
    };
    if (data.startsWith(kUtf16LeMark))
        return utf16(kUtf16MarkSize, false);
    if (data.startsWith(kUtf16BeMark))
        return utf16(kUtf16MarkSize, true);
    if (data.startsWith(kUtf8Mark))
        return {EightBitLines(data, kUtf8MarkSize, RegistryEncoding::Utf8), RegistryEncoding::Utf8};
    // Without a mark, UTF-16 shows itself by the zero high byte of its first letter.
    if (data.size() >= 2 && data[0] != '\0' && data[1] == '\0')
        return utf16(0, false);
    if (data.size() >= 2 && data[0] == '\0' && data[1] != '\0')
        return utf16(0, true);
    return {EightBitLines(data, 0, RegistryEncoding::Ansi), RegistryEncoding::Ansi};
}

QByteArray EncodeRegistryLines(const QStringList& lines)
{
    // Counts the mark as one unit and each line with its CR LF: the lines ab and an empty one make
    // 1 + 4 + 2 = 7 units, or 14 bytes.
    qsizetype units = 1;
    for (const QString& line : lines)
        units += line.size() + 2;
    QByteArray bytes;
    bytes.reserve(units * 2);
    bytes.append(kUtf16LeMark, kUtf16MarkSize);
    for (const QString& line : lines) {
        for (const QChar c : line)
            AppendUtf16Le(bytes, c);
        // The last line is ended too; SplitLines opens no extra line for that, so reading the
        // bytes back gives the same number of lines.
        AppendUtf16Le(bytes, kCarriageReturn);
        AppendUtf16Le(bytes, kLineFeed);
    }
    return bytes;
}

} // namespace ct380
