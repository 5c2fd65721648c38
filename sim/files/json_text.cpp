#include "sim/files/json_text.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace ct380::sim {
namespace {

constexpr int IndentStep = 2;
// Values that fit in a line this wide (with their indent and key) are written on one line.
constexpr std::size_t LineWidth = 100;
// Far deeper than a diagram's objects and their members ever go.
constexpr int MaxNesting = 100;

// Members a reader looks for first, in this order; the long lists come last.
constexpr std::array<std::string_view, 8> LeadingKeys{"format",  "version", "kind",       "id",
                                                      "graphic", "name",    "identifier", "text"};
constexpr std::array<std::string_view, 6> TrailingKeys{
    "state", "representedObjects", "sheets", "objects", "members", "links"};

int KeyRank(std::string_view key)
{
    if (const auto it = std::ranges::find(LeadingKeys, key); it != LeadingKeys.end())
        return static_cast<int>(it - LeadingKeys.begin());
    if (const auto it = std::ranges::find(TrailingKeys, key); it != TrailingKeys.end())
        return static_cast<int>(LeadingKeys.size()) + 1 +
               static_cast<int>(it - TrailingKeys.begin());
    return static_cast<int>(LeadingKeys.size());
}

std::vector<std::string_view> OrderedKeys(const nlohmann::json& object)
{
    std::vector<std::string_view> keys;
    for (const auto& [key, member] : object.items())
        keys.push_back(key);
    std::ranges::stable_sort(keys, {}, KeyRank);
    return keys;
}

std::string Scalar(const nlohmann::json& value)
{
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::strict);
}

std::string Inline(const nlohmann::json& value)
{
    if (value.is_object()) {
        std::string out = "{";
        for (const std::string_view key : OrderedKeys(value)) {
            if (out.size() > 1)
                out += ", ";
            out += Scalar(nlohmann::json(key));
            out += ": ";
            out += Inline(value.at(std::string(key)));
        }
        return out + "}";
    }
    if (value.is_array()) {
        std::string out = "[";
        for (const auto& item : value) {
            if (out.size() > 1)
                out += ", ";
            out += Inline(item);
        }
        return out + "]";
    }
    return Scalar(value);
}

// `used` is how much of the line the indent and the member's key already take.
void Write(const nlohmann::json& value, int indent, std::size_t used, std::string& out)
{
    std::string text = Inline(value);
    if (!value.is_structured() || value.empty() || used + text.size() <= LineWidth) {
        out += text;
        return;
    }
    const std::string inner(static_cast<std::size_t>(indent + IndentStep), ' ');
    const std::string outer(static_cast<std::size_t>(indent), ' ');
    if (value.is_object()) {
        const auto keys = OrderedKeys(value);
        out += "{\n";
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const std::string key = Scalar(nlohmann::json(keys[i])) + ": ";
            out += inner;
            out += key;
            Write(value.at(std::string(keys[i])), indent + IndentStep, inner.size() + key.size(),
                  out);
            out += i + 1 < keys.size() ? ",\n" : "\n";
        }
        out += outer;
        out += '}';
        return;
    }
    out += "[\n";
    for (std::size_t i = 0; i < value.size(); ++i) {
        out += inner;
        Write(value[i], indent + IndentStep, inner.size(), out);
        out += i + 1 < value.size() ? ",\n" : "\n";
    }
    out += outer;
    out += ']';
}

bool IsContinuationByte(char c)
{
    constexpr unsigned char ContinuationMask = 0xC0;
    constexpr unsigned char ContinuationBits = 0x80;
    return (static_cast<unsigned char>(c) & ContinuationMask) == ContinuationBits;
}

// Line and column from 1 of the byte at `stop`, the column in characters.
std::pair<int, int> PlaceOf(const QByteArray& text, std::size_t stop)
{
    int line = 1;
    int column = 1;
    for (std::size_t i = 0; i < stop; ++i) {
        const char c = text[static_cast<qsizetype>(i)];
        if (c == '\n') {
            ++line;
            column = 1;
        } else if (!IsContinuationByte(c)) {
            ++column;
        }
    }
    return {line, column};
}

// Whoever reads the values walks them recursively, so a text nested deeper than any diagram is
// refused before it is parsed.
void CheckNesting(const QByteArray& text)
{
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > MaxNesting) {
                const auto [line, column] = PlaceOf(text, static_cast<std::size_t>(i));
                throw JsonSyntaxError(
                    line, column, false,
                    QStringLiteral("values are nested more than %1 deep").arg(MaxNesting));
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
}

// The text after the library's own prefix ("[json.exception...] parse error at line 1,
// column 2: ").
QString ParseErrorDetail(const char* message)
{
    const QString text = QString::fromUtf8(message);
    const auto colon = text.indexOf(QStringLiteral(": "));
    return colon < 0 ? text : text.mid(colon + 2);
}

} // namespace

JsonSyntaxError::JsonSyntaxError(int line, int column, bool atEnd, QString what)
    : line_(line), column_(column), atEnd_(atEnd), what_(std::move(what)),
      text_(QStringLiteral("line %1, column %2: %3").arg(line).arg(column).arg(what_).toStdString())
{}

nlohmann::json ParseJsonText(const QByteArray& text)
{
    CheckNesting(text);
    try {
        return nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& e) {
        // The parser counts the bytes it has read; the last of them is where it stopped.
        const auto size = static_cast<std::size_t>(text.size());
        const bool atEnd = e.byte > size;
        const auto [line, column] = PlaceOf(text, std::min(e.byte == 0 ? 0 : e.byte - 1, size));
        throw JsonSyntaxError(line, column, atEnd, ParseErrorDetail(e.what()));
    }
}

std::string WriteJsonText(const nlohmann::json& value)
{
    std::string out;
    Write(value, 0, 0, out);
    out += '\n';
    return out;
}

} // namespace ct380::sim
