// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "sim/files/json_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <deque>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace ct380::sim {
namespace {

using namespace std::string_view_literals;

constexpr std::size_t IndentStep = 2;
// Room for any number the serialiser writes.
constexpr std::size_t NumberRoom = 64;
// Values that fit in a line this wide (with their indent and key) are written on one line.
constexpr std::size_t LineWidth = 100;
// Far deeper than a diagram's objects and their members ever go.
constexpr int MaxNesting = 100;

// Members a reader looks for first, in this order; the long lists come last.
constexpr std::array<std::string_view, 8> LeadingKeys{"format",  "version", "kind",       "id",
                                                      "graphic", "name",    "identifier", "text"};
constexpr std::array<std::string_view, 6> TrailingKeys{
    "state", "representedObjects", "sheets", "objects", "members", "links"};

constexpr auto Middle = static_cast<int>(LeadingKeys.size());

// A leading key's place in LeadingKeys, a trailing key's after Middle, Middle for any other.
int KeyRank(std::string_view key)
{
    if (const auto* found = std::find(LeadingKeys.begin(), LeadingKeys.end(), key);
        found != LeadingKeys.end())
        return static_cast<int>(found - LeadingKeys.begin());
    if (const auto* found = std::find(TrailingKeys.begin(), TrailingKeys.end(), key);
        found != TrailingKeys.end())
        return Middle + 1 + static_cast<int>(found - TrailingKeys.begin());
    return Middle;
}

using Member = nlohmann::json::object_t::value_type;

// Calls `visit` on the members in the order a reader looks for them, while it returns true.
// Each key has one rank, so the leading and trailing members each take one slot.
template <class Visit> bool VisitInOrder(const nlohmann::json& object, Visit&& visit)
{
    std::array<const Member*, LeadingKeys.size() + 1 + TrailingKeys.size()> ranked{};
    const auto& members = object.get_ref<const nlohmann::json::object_t&>();
    for (const Member& member : members)
        ranked[static_cast<std::size_t>(KeyRank(member.first))] = &member;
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

std::size_t Digits(std::uint64_t number)
{
    constexpr std::uint64_t Base = 10;
    std::size_t digits = 1;
    for (; number >= Base; number /= Base)
        ++digits;
    return digits;
}

// The least a value takes on one line (a number written in fewer digits than any float is,
// a text without escapes), counted only until it passes `budget`: enough to see cheaply that
// a large structure cannot fit.
std::size_t LeastWidth(const nlohmann::json& value, std::size_t budget)
{
    constexpr std::size_t Brackets = 2;
    constexpr std::size_t Separator = 2;
    constexpr std::size_t KeyQuotesAndColon = 4;
    constexpr std::size_t ShortestFloat = 3;
    switch (value.type()) {
    case nlohmann::json::value_t::object: {
        std::size_t width = Brackets;
        for (const auto& [key, member] : value.get_ref<const nlohmann::json::object_t&>()) {
            width += (width > Brackets ? Separator : 0) + key.size() + KeyQuotesAndColon;
            if (width > budget)
                return width;
            width += LeastWidth(member, budget - width);
            if (width > budget)
                return width;
        }
        return width;
    }
    case nlohmann::json::value_t::array: {
        std::size_t width = Brackets;
        for (const auto& item : value) {
            width += width > Brackets ? Separator : 0;
            if (width > budget)
                return width;
            width += LeastWidth(item, budget - width);
            if (width > budget)
                return width;
        }
        return width;
    }
    case nlohmann::json::value_t::string:
        return value.get_ref<const std::string&>().size() + Brackets;
    case nlohmann::json::value_t::number_unsigned:
        return Digits(value.get<std::uint64_t>());
    case nlohmann::json::value_t::number_integer: {
        const auto number = value.get<std::int64_t>();
        return number < 0 ? 1 + Digits(0 - static_cast<std::uint64_t>(number))
                          : Digits(static_cast<std::uint64_t>(number));
    }
    case nlohmann::json::value_t::number_float:
        return ShortestFloat;
    default:
        // null, true, false
        return 4;
    }
}

// Writes straight into a buffer. A structure is first written on one line and, once that line
// outgrows the width, cut back and written again a member a line; so deciding whether a value
// fits costs at most a line's worth of text, whatever the value holds. The buffer goes to the
// sink a part at a time, only where nothing written is cut back any more: between the lines of
// a structure written a member a line.
class Writer {
public:
    Writer(std::string& out, StreamedArrays streamed, const TextSink& sink, std::size_t partSize)
        : out_(out), sink_(sink), partSize_(partSize),
          scalars_(nlohmann::detail::output_adapter<char>(out), ' ',
                   nlohmann::json::error_handler_t::strict)
    {
        for (auto& [at, source] : streamed)
            streams_.push_back({at, std::move(source), {}, false});
    }

    // Hands on what is written and starts the next part.
    void Flush()
    {
        sink_(out_);
        out_.clear();
    }

    // `used` is how much of the line the indent and the member's key already take.
    void Write(const nlohmann::json& value, std::size_t indent, std::size_t used)
    {
        const std::size_t start = out_.size();
        Stream* stream = StreamOf(value);
        if (!value.is_structured() || (stream ? !Peek(*stream, 0) : value.empty())) {
            Scalar(value);
            return;
        }
        if (used <= LineWidth && LeastWidth(value, LineWidth - used) <= LineWidth - used &&
            Inline(value, start + LineWidth - used))
            return;
        out_.resize(start);
        const std::size_t inner = indent + IndentStep;
        if (stream) {
            out_ += '[';
            for (bool first = true; const nlohmann::json* entry = Peek(*stream, 0); first = false) {
                StartLine(first, inner);
                Write(*entry, inner, inner);
                stream->pending.pop_front();
            }
            Close(indent, ']');
            return;
        }
        if (value.is_object()) {
            out_ += '{';
            bool first = true;
            VisitInOrder(value, [&](const Member& member) {
                const std::size_t line = StartLine(first, inner);
                first = false;
                Key(member.first);
                Write(member.second, inner, out_.size() - line);
                return true;
            });
            Close(indent, '}');
            return;
        }
        out_ += '[';
        for (std::size_t i = 0; i < value.size(); ++i) {
            StartLine(i == 0, inner);
            Write(value[i], inner, inner);
        }
        Close(indent, ']');
    }

private:
    // Ends the line before (after a separator unless the member is the first) and indents the
    // next; returns where the new line starts. Nothing before a line's start is cut back, so a
    // full part is handed on here.
    std::size_t StartLine(bool first, std::size_t indent)
    {
        if (!first)
            out_ += ',';
        if (out_.size() >= partSize_)
            Flush();
        out_ += '\n';
        const std::size_t line = out_.size();
        out_.append(indent, ' ');
        return line;
    }

    // False as soon as the text passes `limit`, with the text written so far left in place.
    bool Inline(const nlohmann::json& value, std::size_t limit)
    {
        if (value.is_object()) {
            out_ += '{';
            bool first = true;
            const bool fits = VisitInOrder(value, [&](const Member& member) {
                if (!first)
                    out_ += ", "sv;
                first = false;
                Key(member.first);
                return out_.size() <= limit && Inline(member.second, limit);
            });
            out_ += '}';
            return fits && out_.size() <= limit;
        }
        if (value.is_array()) {
            Stream* stream = StreamOf(value);
            out_ += '[';
            for (std::size_t i = 0;; ++i) {
                const nlohmann::json* entry =
                    stream ? Peek(*stream, i) : (i < value.size() ? &value[i] : nullptr);
                if (!entry)
                    break;
                if (i > 0)
                    out_ += ", "sv;
                if (out_.size() > limit || !Inline(*entry, limit))
                    return false;
            }
            out_ += ']';
            return out_.size() <= limit;
        }
        Scalar(value);
        return out_.size() <= limit;
    }

    // Writes what the library's serialiser writes for the value, itself where that is plain:
    // texts of printable ASCII need no escapes and no check of their encoding.
    void Scalar(const nlohmann::json& value)
    {
        switch (value.type()) {
        case nlohmann::json::value_t::string:
            if (!Text(value.get_ref<const std::string&>()))
                scalars_.dump(value, false, false, 0);
            return;
        case nlohmann::json::value_t::number_integer:
            Number(value.get<std::int64_t>());
            return;
        case nlohmann::json::value_t::number_unsigned:
            Number(value.get<std::uint64_t>());
            return;
        case nlohmann::json::value_t::number_float: {
            const double number = value.get<double>();
            if (!std::isfinite(number)) {
                out_ += "null"sv;
                return;
            }
            std::array<char, NumberRoom> digits{};
            const char* end =
                nlohmann::detail::to_chars(digits.data(), digits.data() + NumberRoom, number);
            out_.append(digits.data(), static_cast<std::size_t>(end - digits.data()));
            return;
        }
        case nlohmann::json::value_t::boolean:
            out_ += value.get<bool>() ? "true"sv : "false"sv;
            return;
        default:
            scalars_.dump(value, false, false, 0);
            return;
        }
    }

    // Writes a text that needs no escapes and returns true; false for any other.
    bool Text(const std::string& text)
    {
        const bool plain = std::ranges::all_of(
            text, [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; });
        if (!plain)
            return false;
        out_ += '"';
        out_ += text;
        out_ += '"';
        return true;
    }

    template <class Integer> void Number(Integer number)
    {
        std::array<char, NumberRoom> digits{};
        const char* end = std::to_chars(digits.data(), digits.data() + NumberRoom, number).ptr;
        out_.append(digits.data(), static_cast<std::size_t>(end - digits.data()));
    }

    // A member's key and the colon after it. Keys are plain words but for the ids of holds and
    // connectors.
    void Key(const std::string& key)
    {
        if (!Text(key))
            scalars_.dump(nlohmann::json(key), false, false, 0);
        out_ += ": "sv;
    }

    void Close(std::size_t indent, char bracket)
    {
        out_ += '\n';
        out_.append(indent, ' ');
        out_ += bracket;
    }

    // A streamed array: the entries its source made that are not written yet.
    struct Stream {
        const nlohmann::json* at;
        EntrySource source;
        std::deque<nlohmann::json> pending;
        bool done;
    };

    Stream* StreamOf(const nlohmann::json& value)
    {
        if (!value.is_array() || !value.empty())
            return nullptr;
        const auto it = std::ranges::find(streams_, &value, &Stream::at);
        return it == streams_.end() ? nullptr : &*it;
    }

    // The entry `index` places after the first one not written yet, made when it is first
    // needed; null past the last.
    static const nlohmann::json* Peek(Stream& stream, std::size_t index)
    {
        while (stream.pending.size() <= index && !stream.done) {
            stream.pending.emplace_back();
            if (!stream.source(stream.pending.back())) {
                stream.pending.pop_back();
                stream.done = true;
            }
        }
        return index < stream.pending.size() ? &stream.pending[index] : nullptr;
    }

    std::string& out_;
    const TextSink& sink_;
    std::size_t partSize_;
    nlohmann::detail::serializer<nlohmann::json> scalars_;
    std::vector<Stream> streams_;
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
// refused; this names the place.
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

// Builds the value from the library's reader, which reports every failure (bad syntax, a
// number too large for a double) with the number of bytes it had read, so the place can be
// named. It stops at a value nested deeper than MaxNesting, and at a member an object already
// has, where the library's own builder keeps the last of the two; otherwise it builds what
// that builder does, the same way.
class LocatingParser final {
public:
    using Json = nlohmann::json;
    using string_t = Json::string_t;
    using binary_t = Json::binary_t;

    explicit LocatingParser(Json& result) : result_(result) {}

    bool null() { return Put(nullptr); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(Json::number_integer_t value) { return Put(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Put(value); }
    bool number_float(Json::number_float_t value, const string_t&) { return Put(value); }
    bool string(string_t& value) { return Put(value); }
    bool binary(binary_t& value) { return Put(std::move(value)); }

    bool start_object(std::size_t) { return Open(Json::value_t::object); }
    bool start_array(std::size_t) { return Open(Json::value_t::array); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool key(string_t& name)
    {
        auto& members = open_.back()->get_ref<Json::object_t&>();
        const auto [member, added] = members.try_emplace(name);
        if (!added) {
            duplicate_ = name;
            return false;
        }
        member_ = &member->second;
        return true;
    }

    template <class Exception>
    bool parse_error(std::size_t position, const std::string&, const Exception& error)
    {
        position_ = position;
        what_ = ErrorDetail(error.what());
        return false;
    }

    std::size_t Position() const noexcept { return position_; }
    const QString& What() const noexcept { return what_; }
    bool TooDeep() const noexcept { return depth_ > MaxNesting; }
    const std::optional<std::string>& Duplicate() const noexcept { return duplicate_; }

    // The pointer of the object being read when the parser stopped; its members are looked
    // through only then.
    std::string OpenPointer() const
    {
        Json::json_pointer pointer;
        for (std::size_t i = 1; i < open_.size(); ++i) {
            const Json& parent = *open_[i - 1];
            if (parent.is_array()) {
                pointer /= parent.size() - 1;
                continue;
            }
            for (const auto& [name, member] : parent.get_ref<const Json::object_t&>()) {
                if (&member == open_[i])
                    pointer /= name;
            }
        }
        return pointer.to_string();
    }

private:
    // The value goes to the root, the end of the array being read, or the member just named.
    template <class Value> Json* Place(Value&& value)
    {
        if (open_.empty()) {
            result_ = Json(std::forward<Value>(value));
            return &result_;
        }
        if (auto* items = open_.back()->get_ptr<Json::array_t*>()) {
            items->emplace_back(std::forward<Value>(value));
            return &items->back();
        }
        *member_ = Json(std::forward<Value>(value));
        return member_;
    }
    template <class Value> bool Put(Value&& value)
    {
        Place(std::forward<Value>(value));
        return true;
    }

    bool Open(Json::value_t kind)
    {
        if (++depth_ > MaxNesting)
            return false;
        open_.push_back(Place(kind));
        return true;
    }
    bool Close()
    {
        --depth_;
        open_.pop_back();
        return true;
    }

    Json& result_;
    std::size_t position_ = 0;
    QString what_;
    int depth_ = 0;
    // The containers being read, outermost first, and the member the last key named.
    std::vector<Json*> open_;
    Json* member_ = nullptr;
    std::optional<std::string> duplicate_;
};

} // namespace

JsonSyntaxError::JsonSyntaxError(int line, int column, bool atEnd, QString what)
    : line_(line), column_(column), atEnd_(atEnd), what_(std::move(what)),
      text_(QStringLiteral("line %1, column %2: %3").arg(line).arg(column).arg(what_).toStdString())
{}

JsonDuplicateMember::JsonDuplicateMember(std::string pointer, std::string member)
    : pointer_(std::move(pointer)), member_(std::move(member))
{}

nlohmann::json ParseJsonText(const QByteArray& text)
{
    nlohmann::json result;
    LocatingParser parser(result);
    if (nlohmann::json::sax_parse(text.begin(), text.end(), &parser)) {
        // The library's reader takes a NUL byte for the end of the text; a value cannot hold
        // one, so one here comes after the value.
        if (const qsizetype nul = text.indexOf('\0'); nul >= 0) {
            const auto [line, column] = PlaceOf(text, static_cast<std::size_t>(nul));
            throw JsonSyntaxError(line, column, false,
                                  QStringLiteral("the file goes on after the document ends"));
        }
        return result;
    }
    if (const auto& duplicate = parser.Duplicate())
        throw JsonDuplicateMember(parser.OpenPointer(), *duplicate);
    // Only the text itself tells where a value went too deep.
    if (parser.TooDeep())
        CheckNesting(text);
    // The parser counts the bytes it has read; the last of them is where it stopped.
    const auto size = static_cast<std::size_t>(text.size());
    const std::size_t read = parser.Position();
    const bool atEnd = read > size;
    const auto [line, column] = PlaceOf(text, std::min(read == 0 ? 0 : read - 1, size));
    throw JsonSyntaxError(line, column, atEnd, parser.What());
}

void WriteJsonText(const nlohmann::json& value, StreamedArrays streamed, const TextSink& sink,
                   std::size_t partSize)
{
    std::string out;
    // Room for a part and the line that takes it past its size.
    out.reserve(partSize + partSize / 4);
    Writer writer(out, std::move(streamed), sink, partSize);
    writer.Write(value, 0, 0);
    out += '\n';
    writer.Flush();
}

} // namespace ct380::sim
