#pragma once

#include <QString>

#include <pugixml.hpp>

#include <string>

namespace ct380::sim {

// The request and response texts of the data service: one line, no declaration, UTF-8 inside.
QString XmlText(const pugi::xml_node& node);
std::string Utf8(const QString& text);
QString FromUtf8(const char* text);

} // namespace ct380::sim
