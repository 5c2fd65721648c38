#include "shared/registry_file_format.h"

#include <QStringConverter>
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
const QChar kComment = QLatin1Char(';');
const QChar kDefaultValueName = QLatin1Char('@');
const QChar kLineEnd = QLatin1Char('\n');
const QChar kByteSeparator = QLatin1Char(',');
const QChar kTypeOpen = QLatin1Char('(');
const QChar kTypeSeparator = QLatin1Char(':');
constexpr QLatin1String kDwordPrefix("dword:");
constexpr QLatin1String kHexPrefix("hex");
constexpr QLatin1String kTypeClose("):");
constexpr int kHexBase = 16;
constexpr int kDwordDigits = 8;
constexpr int kByteDigits = 2;
constexpr int kTypeDigits = 8;
constexpr qsizetype kDwordBytes = sizeof(std::uint32_t);

QString RootName()
{
    return QString::fromUtf16(CurrentUserRootName);
}

// ---- writing

QString Quoted(QString text)
{
    text.replace(kEscape, QStringLiteral("\\\\"));
    text.replace(kQuote, QStringLiteral("\\\""));
    return kQuote + text + kQuote;
}

QString HexData(SettingType type, const QByteArray& bytes)
{
    QString data = kHexPrefix;
    if (type == SettingType::Binary)
        data += kTypeSeparator;
    else
        data +=
            kTypeOpen + QString::number(static_cast<std::uint32_t>(type), kHexBase) + kTypeClose;
    return data + QString::fromLatin1(bytes.toHex(kByteSeparator.toLatin1()));
}

// Little-endian UTF-16 with the terminating zero, as the registry keeps a text.
QByteArray Utf16Bytes(const QString& text)
{
    QStringEncoder encoder(QStringConverter::Utf16LE);
    QByteArray bytes = encoder.encode(text);
    return bytes.append(QByteArray(sizeof(char16_t), '\0'));
}

QString FormattedData(const SettingValue& value)
{
    switch (value.type) {
    case SettingType::String:
        if (FitsOnOneLine(value.text))
            return Quoted(value.text);
        // A text that would break the line goes as its UTF-16 bytes with the terminator.
        return HexData(SettingType::String, Utf16Bytes(value.text));
    case SettingType::DWord:
        return kDwordPrefix +
               QStringLiteral("%1").arg(value.dword, kDwordDigits, kHexBase, QLatin1Char('0'));
    default:
        return HexData(value.type, value.bytes);
    }
}

void AppendKey(const SettingsStore& store, const QString& path, QString& out)
{
    const QStringList names = store.ValueNames(path);
    const QStringList children = store.SubKeys(path);
    if (!path.isEmpty() && (!names.isEmpty() || children.isEmpty())) {
        out += kSectionOpen + RootName() + kSeparator + path + kSectionClose + kLineEnd;
        for (const QString& name : names) {
            SettingValue value;
            if (store.QueryValue(path, name, value) != settings_result::Success)
                continue;
            out += (name.isEmpty() ? QString(kDefaultValueName) : Quoted(name)) + kAssign +
                   FormattedData(value) + kLineEnd;
        }
        out += kLineEnd;
    }
    for (const QString& child : children)
        AppendKey(store, path.isEmpty() ? child : path + kSeparator + child, out);
}

// ---- reading

bool IsHexDigit(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
           (c >= QLatin1Char('a') && c <= QLatin1Char('f')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

std::optional<std::uint32_t> HexNumber(QStringView digits, int maxDigits)
{
    if (digits.isEmpty() || digits.size() > maxDigits ||
        !std::all_of(digits.begin(), digits.end(), IsHexDigit))
        return std::nullopt;
    return digits.toUInt(nullptr, kHexBase);
}

// Reads the quoted text that starts at pos; pos ends after the closing quote.
std::optional<QString> ReadQuoted(QStringView text, qsizetype& pos)
{
    QString out;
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
            if (c != kEscape && c != kQuote)
                return std::nullopt;
        }
        out += c;
    }
    return std::nullopt;
}

std::optional<QByteArray> ReadBytes(QStringView list)
{
    QByteArray bytes;
    list = list.trimmed();
    if (list.isEmpty())
        return bytes;
    for (const QStringView part : list.split(kByteSeparator)) {
        const auto byte = HexNumber(part.trimmed(), kByteDigits);
        if (!byte)
            return std::nullopt;
        bytes.append(static_cast<char>(*byte));
    }
    return bytes;
}

std::optional<SettingValue> TypedBytes(SettingType type, const QByteArray& bytes)
{
    switch (type) {
    case SettingType::String: {
        if (bytes.size() % sizeof(char16_t) != 0)
            return std::nullopt;
        QStringDecoder decoder(QStringConverter::Utf16LE);
        QString text = decoder.decode(bytes);
        if (decoder.hasError())
            return std::nullopt;
        if (text.endsWith(QChar::Null))
            text.chop(1);
        return SettingValue::Text(text);
    }
    case SettingType::DWord: {
        if (bytes.size() != kDwordBytes)
            return std::nullopt;
        return SettingValue::Number(qFromLittleEndian<std::uint32_t>(bytes.constData()));
    }
    default:
        return SettingValue::Bytes(bytes, type);
    }
}

// "hex:" followed by bytes, or "hex(type):" for any other type than binary.
std::optional<SettingValue> ReadHex(QStringView rest)
{
    if (rest.startsWith(kTypeSeparator)) {
        const auto bytes = ReadBytes(rest.mid(1));
        if (!bytes)
            return std::nullopt;
        return SettingValue::Bytes(*bytes);
    }
    if (!rest.startsWith(kTypeOpen))
        return std::nullopt;
    const qsizetype close = rest.indexOf(kTypeClose);
    if (close < 0)
        return std::nullopt;
    const auto type = HexNumber(rest.mid(1, close - 1), kTypeDigits);
    const auto bytes = ReadBytes(rest.mid(close + kTypeClose.size()));
    if (!type || !bytes)
        return std::nullopt;
    return TypedBytes(static_cast<SettingType>(*type), *bytes);
}

std::optional<SettingValue> ReadData(QStringView data)
{
    if (data.startsWith(kQuote)) {
        qsizetype pos = 0;
        const auto text = ReadQuoted(data, pos);
        if (!text || !data.mid(pos).trimmed().isEmpty())
            return std::nullopt;
        return SettingValue::Text(*text);
    }
    if (data.startsWith(kDwordPrefix, Qt::CaseInsensitive)) {
        const auto number = HexNumber(data.mid(kDwordPrefix.size()).trimmed(), kDwordDigits);
        if (!number)
            return std::nullopt;
        return SettingValue::Number(*number);
    }
    if (data.startsWith(kHexPrefix, Qt::CaseInsensitive))
        return ReadHex(data.mid(kHexPrefix.size()));
    return std::nullopt;
}

// Takes the file's lines one at a time: the header, then sections and their values.
class Reader {
public:
    explicit Reader(InMemorySettingsStore& store) : store_(store) {}

    bool Take(QStringView line)
    {
        if (!sawHeader_) {
            sawHeader_ = true;
            return line == QLatin1String(RegistryFileHeader);
        }
        if (line.startsWith(kSectionOpen))
            return TakeSection(line);
        return TakeValue(line);
    }

private:
    bool TakeSection(QStringView line)
    {
        if (!line.endsWith(kSectionClose))
            return false;
        const QStringView path = line.mid(1, line.size() - 2);
        const QString root = RootName();
        if (path.compare(root, Qt::CaseInsensitive) == 0) {
            section_ = QString();
            return true;
        }
        if (!path.startsWith(root + kSeparator, Qt::CaseInsensitive))
            return false;
        section_ = path.mid(root.size() + 1).toString();
        return store_.CreateKey(*section_) == settings_result::Success;
    }

    bool TakeValue(QStringView line)
    {
        if (!section_)
            return false;
        qsizetype pos = 0;
        QString name;
        if (line.startsWith(kDefaultValueName)) {
            pos = 1;
        } else if (line.startsWith(kQuote)) {
            const auto quoted = ReadQuoted(line, pos);
            if (!quoted)
                return false;
            name = *quoted;
        } else {
            return false;
        }
        const QStringView rest = line.mid(pos).trimmed();
        if (!rest.startsWith(kAssign))
            return false;
        const auto value = ReadData(rest.mid(1).trimmed());
        return value && store_.SetValue(*section_, name, *value) == settings_result::Success;
    }

    InMemorySettingsStore& store_;
    bool sawHeader_ = false;
    // The key the following values belong to; the empty path is the hive itself.
    std::optional<QString> section_;
};

int LineOf(const QString& text, qsizetype position)
{
    return static_cast<int>(text.left(std::max<qsizetype>(position, 0)).count(kLineEnd)) + 1;
}

} // namespace

QByteArray FormatRegistryFile(const SettingsStore& store)
{
    QString out = QLatin1String(RegistryFileHeader) + kLineEnd + kLineEnd;
    AppendKey(store, QString(), out);
    return out.toUtf8();
}

bool ParseRegistryFile(const QByteArray& data, InMemorySettingsStore& store, int& errorLine)
{
    QStringDecoder decoder(
        QStringConverter::encodingForData(data).value_or(QStringConverter::Utf8));
    const QString text = decoder.decode(data);
    if (decoder.hasError()) {
        errorLine = LineOf(text, text.indexOf(QChar::ReplacementCharacter));
        return false;
    }
    const QStringList lines = text.split(kLineEnd);
    Reader reader(store);
    for (qsizetype next = 0; next < lines.size();) {
        const qsizetype first = next;
        QString line = lines[next++].trimmed();
        if (line.isEmpty() || line.startsWith(kComment))
            continue;
        while (line.endsWith(kContinuation) && next < lines.size()) {
            line.chop(1);
            line += lines[next++].trimmed();
        }
        if (!reader.Take(line)) {
            errorLine = static_cast<int>(first) + 1;
            return false;
        }
    }
    return true;
}

bool FitsOnOneLine(const QString& name)
{
    return !name.contains(QLatin1Char('\n')) && !name.contains(QLatin1Char('\r')) &&
           !name.contains(QChar::Null);
}

} // namespace ct380
