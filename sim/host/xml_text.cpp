#include "sim/host/xml_text.h"

#include <sstream>

namespace ct380::sim {

QString XmlText(const pugi::xml_node& node)
{
    std::ostringstream text;
    node.print(text, "", pugi::format_raw | pugi::format_no_declaration);
    return QString::fromStdString(text.str());
}

std::string Utf8(const QString& text)
{
    return text.toStdString();
}

QString FromUtf8(const char* text)
{
    return QString::fromUtf8(text);
}

} // namespace ct380::sim
