// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <QByteArray>
#include <QString>

#include <nlohmann/json.hpp>

#include <cstddef>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ct380::sim {

// A text that is no JSON, with the place where reading it stopped: line and column from 1, the
// column counted in characters.
class JsonSyntaxError final : public std::exception {
public:
    JsonSyntaxError(int line, int column, bool atEnd, QString what);

    int Line() const noexcept { return line_; }
    int Column() const noexcept { return column_; }
    // The text ended before the value did (a truncated file).
    bool AtEnd() const noexcept { return atEnd_; }
    const QString& What() const noexcept { return what_; }
    const char* what() const noexcept override { return text_.c_str(); }

private:
    int line_;
    int column_;
    bool atEnd_;
    QString what_;
    std::string text_;
};

// An object of the text names one member twice; the pointer is the object's ("" for the root).
class JsonDuplicateMember final : public std::exception {
public:
    JsonDuplicateMember(std::string pointer, std::string member);

    const std::string& Pointer() const noexcept { return pointer_; }
    const std::string& Member() const noexcept { return member_; }
    const char* what() const noexcept override { return member_.c_str(); }

private:
    std::string pointer_;
    std::string member_;
};

// Raises JsonSyntaxError for a text that is not one JSON value, with anything after it (a NUL
// byte too), and JsonDuplicateMember for an object that names a member twice: a reader would
// see only one of the two values, and which one is chance.
nlohmann::json ParseJsonText(const QByteArray& text);

// Fills in the next entry of an array and returns true, or returns false when there is none.
using EntrySource = std::function<bool(nlohmann::json& entry)>;
// Arrays whose entries are made while the text is written, each entry going as soon as it is
// written, so a large document never exists whole: an empty array in the value stands for the
// entries, and its source makes them. A source is asked for each entry once, in order.
using StreamedArrays = std::vector<std::pair<const nlohmann::json*, EntrySource>>;

// Takes a text a part at a time, in order.
using TextSink = std::function<void(std::string_view part)>;

// The value as a person reads it: members indented by two blanks, the identifying members of an
// object first, and arrays of plain values (points, segments, lists of names) on one line. The
// text goes to `sink` as it is written, in parts of about `partSize` bytes cut between lines, so
// a large document never needs its whole text in memory either. The default is small enough
// for a part to stay in the processor's cache until it is handed on, and large enough that
// handing it on is rare.
constexpr std::size_t DefaultPartSize = std::size_t{256} * 1024;
void WriteJsonText(const nlohmann::json& value, StreamedArrays streamed, const TextSink& sink,
                   std::size_t partSize = DefaultPartSize);

} // namespace ct380::sim
