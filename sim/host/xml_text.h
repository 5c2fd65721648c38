// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <QString>

#include <pugixml.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace ct380::sim {

// The request and response texts of the data service: one line, no declaration, UTF-8 inside.
QString XmlText(const pugi::xml_node& node);
std::string Utf8(const QString& text);
// Keeps a U+FEFF the text begins with, which QString::fromUtf8 drops as a byte order mark: in
// a value it is a character like any other.
QString FromUtf8(const char* text);

// The first character of a document that XML cannot carry, as it stands or as a character
// reference, and a reference that is not one, described with its place; nothing when there is
// none. pugixml reads such a document without a word (and ends a value at a NUL), where the
// service must refuse it as any conforming reader does.
std::optional<QString> UnreadableCharacter(const QString& document);

// The value as UTF-8 for an attribute. When XML cannot carry one of its characters, raises
// the error given through the raiser of the host or of its data service, naming what the
// value is.
using Raiser = void (*)(std::int32_t number, const QString& description);
std::string XmlValue(const QString& value, Raiser raise, std::int32_t error, const QString& what);

} // namespace ct380::sim
