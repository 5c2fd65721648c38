#include "sim/files/json_text.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace ct380::sim {
namespace {

constexpr std::size_t IndentStep = 2;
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

using Member = nlohmann::json::object_t::value_type;

// Calls `visit` on the members in the order a reader looks for them, while it returns true.
// Each key has one rank, so the leading and trailing members each take one slot.
template <class Visit> bool VisitInOrder(const nlohmann::json& object, Visit&& visit)
{
    constexpr auto Middle = static_cast<int>(LeadingKeys.size());
    std::array<const Member*, LeadingKeys.size() + 1 + TrailingKeys.size()> ranked{};
    const auto& members = object.get_ref<const nlohmann::json::object_t&>();
    for (const Member& member : members) {
        if (const int rank = KeyRank(member.first); rank != Middle)
            ranked[static_cast<std::size_t>(rank)] = &member;
    }
    for (std::size_t rank = 0; rank < LeadingKeys.size(); ++rank) {
        if (ranked[rank] && !visit(*ranked[rank]))
            return false;
    }
    for (const Member& member : members) {
        if (KeyRank(member.first) == Middle && !visit(member))
            return false;
    }
    for (std::size_t rank = LeadingKeys.size() + 1; rank < ranked.size(); ++rank) {
        if (ranked[rank] && !visit(*ranked[rank]))
            return false;
    }
    return true;
}

// Writes straight into one text. A structure is first written on one line and, once that
// line outgrows the width, cut back and written again a member a line; so deciding whether a
// value fits costs at most a line's worth of text, whatever the value holds.
class Writer {
public:
    explicit Writer(std::string& out)
        : out_(out), scalars_(nlohmann::detail::output_adapter<char>(out), ' ',
                              nlohmann::json::error_handler_t::strict)
    {}

    // `used` is how much of the line the indent and the member's key already take.
    void Write(const nlohmann::json& value, std::size_t indent, std::size_t used)
    {
        const std::size_t start = out_.size();
        if (!value.is_structured() || value.empty()) {
            scalars_.dump(value, false, false, 0);
            return;
        }
        if (used <= LineWidth && Inline(value, start + LineWidth - used))
            return;
        out_.resize(start);
        const std::size_t inner = indent + IndentStep;
        if (value.is_object()) {
            out_ += "{\n";
            bool first = true;
            VisitInOrder(value, [&](const Member& member) {
                if (!first)
                    out_ += ",\n";
                first = false;
                const std::size_t line = out_.size();
                out_.append(inner, ' ');
                Key(member.first);
                out_ += ": ";
                Write(member.second, inner, out_.size() - line);
                return true;
            });
            Close(indent, '}');
            return;
        }
        out_ += "[\n";
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (i > 0)
                out_ += ",\n";
            out_.append(inner, ' ');
            Write(value[i], inner, inner);
        }
        Close(indent, ']');
    }

private:
    // False as soon as the text passes `limit`, with the text written so far left in place.
    bool Inline(const nlohmann::json& value, std::size_t limit)
    {
        if (value.is_object()) {
            out_ += '{';
            bool first = true;
            const bool fits = VisitInOrder(value, [&](const Member& member) {
                if (!first)
                    out_ += ", ";
                first = false;
                Key(member.first);
                out_ += ": ";
                return out_.size() <= limit && Inline(member.second, limit);
            });
            out_ += '}';
            return fits && out_.size() <= limit;
        }
        if (value.is_array()) {
            out_ += '[';
            for (std::size_t i = 0; i < value.size(); ++i) {
                if (i > 0)
                    out_ += ", ";
                if (out_.size() > limit || !Inline(value[i], limit))
                    return false;
            }
            out_ += ']';
            return out_.size() <= limit;
        }
        scalars_.dump(value, false, false, 0);
        return out_.size() <= limit;
    }

    // Keys are plain words but for the ids of holds and connectors, which the serialiser
    // escapes.
    void Key(const std::string& key)
    {
        const bool plain = std::ranges::all_of(
            key, [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; });
        if (!plain) {
            scalars_.dump(nlohmann::json(key), false, false, 0);
            return;
        }
        out_ += '"';
        out_ += key;
        out_ += '"';
    }

    void Close(std::size_t indent, char bracket)
    {
        out_ += '\n';
        out_.append(indent, ' ');
        out_ += bracket;
    }

    std::string& out_;
    nlohmann::detail::serializer<nlohmann::json> scalars_;
};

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

// The library's message without its own prefixes ("[json.exception.parse_error.101] parse
// error at line 1, column 2: ").
QString ErrorDetail(const char* message)
{
    QString text = QString::fromUtf8(message);
    if (const auto bracket = text.indexOf(QStringLiteral("] ")); bracket >= 0)
        text = text.mid(bracket + 2);
    if (text.startsWith(QStringLiteral("parse error")))
        text = text.mid(text.indexOf(QStringLiteral(": ")) + 2);
    return text;
}

// The parser of the library, which reports every failure (bad syntax, a number too large for
// a double) with the number of bytes it had read, so the place can be named.
class LocatingParser final : public nlohmann::detail::json_sax_dom_parser<nlohmann::json> {
public:
    explicit LocatingParser(nlohmann::json& result) : json_sax_dom_parser(result, false) {}

    template <class Exception>
    bool parse_error(std::size_t position, const std::string&, const Exception& error)
    {
        position_ = position;
        what_ = ErrorDetail(error.what());
        return false;
    }

    std::size_t Position() const noexcept { return position_; }
    const QString& What() const noexcept { return what_; }

private:
    std::size_t position_ = 0;
    QString what_;
};

} // namespace

JsonSyntaxError::JsonSyntaxError(int line, int column, bool atEnd, QString what)
    : line_(line), column_(column), atEnd_(atEnd), what_(std::move(what)),
      text_(QStringLiteral("line %1, column %2: %3").arg(line).arg(column).arg(what_).toStdString())
{}

nlohmann::json ParseJsonText(const QByteArray& text)
{
    CheckNesting(text);
    nlohmann::json result;
    LocatingParser parser(result);
    if (nlohmann::json::sax_parse(text.begin(), text.end(), &parser))
        return result;
    // The parser counts the bytes it has read; the last of them is where it stopped.
    const auto size = static_cast<std::size_t>(text.size());
    const std::size_t read = parser.Position();
    const bool atEnd = read > size;
    const auto [line, column] = PlaceOf(text, std::min(read == 0 ? 0 : read - 1, size));
    throw JsonSyntaxError(line, column, atEnd, parser.What());
}

std::string WriteJsonText(const nlohmann::json& value)
{
    std::string out;
    Writer(out).Write(value, 0, 0);
    out += '\n';
    return out;
}

} // namespace ct380::sim
