// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause
//
// The data service's reply reader against libxml2, a reader that checks every rule of
// well-formedness: any text either reads in both, with the same value for each attribute of
// the root, or is refused by both. The reader refuses a document type declaration, which
// libxml2 reads, XML versions other than 1.0, which libxml2 reads as 1.0, and names other
// than ASCII ones, which XML allows; those texts must be refused. libxml2 takes a NUL after the
// root for the end of the text, so a character XML cannot carry anywhere makes a text
// malformed by the fuzzer's own account. The reader does not process namespaces; a text that
// is well-formed but breaks a rule of namespaces (libxml2 then leaves the declaration out of
// its tree) may be read or refused.
#include "shared/data_service_xml.h"
#include "xml_can_carry.h"
#include <CT380DUDeveviduze/host/com_error.h>

#include <QByteArray>
#include <QString>

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace {

using namespace ct380;
using fuzz::XmlCanCarry;

[[noreturn]] void Fail(const char* what, const QString& text, const QString& detail = {})
{
    std::fprintf(stderr, "%s: \"%s\" %s\n", what, text.toUtf8().constData(),
                 detail.toUtf8().constData());
    std::abort();
}

std::string Text(const xmlChar* text)
{
    return text ? reinterpret_cast<const char*>(text) : "";
}

// The fuzzer's own account of an ASCII name: letters, digits, '.', '-', '_', not beginning
// with a digit, '.' or '-', perhaps two of them joined by one ':'.
bool IsAsciiName(const std::string& name)
{
    const auto isPart = [](std::string_view part) {
        if (part.empty() || std::isdigit(static_cast<unsigned char>(part[0])) || part[0] == '.' ||
            part[0] == '-')
            return false;
        for (const char c : part) {
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-' && c != '_')
                return false;
        }
        return true;
    };
    const std::size_t colon = name.find(':');
    if (colon == std::string::npos)
        return isPart(name);
    return isPart(std::string_view(name).substr(0, colon)) &&
           isPart(std::string_view(name).substr(colon + 1));
}

std::string QualifiedName(const xmlChar* name, const xmlNs* ns)
{
    return ns && ns->prefix ? Text(ns->prefix) + ":" + Text(name) : Text(name);
}

// Whether every name of these nodes and those below them is an ASCII one.
bool AsciiNamesOnly(const xmlNode* node)
{
    for (; node; node = node->next) {
        // The name of a processing instruction has no prefix.
        if (node->type == XML_PI_NODE &&
            (!IsAsciiName(Text(node->name)) || Text(node->name).find(':') != std::string::npos))
            return false;
        if (node->type != XML_ELEMENT_NODE)
            continue;
        if (!IsAsciiName(QualifiedName(node->name, node->ns)))
            return false;
        for (const xmlNs* ns = node->nsDef; ns; ns = ns->next) {
            if (ns->prefix && !IsAsciiName("xmlns:" + Text(ns->prefix)))
                return false;
        }
        for (const xmlAttr* attribute = node->properties; attribute; attribute = attribute->next) {
            if (!IsAsciiName(QualifiedName(attribute->name, attribute->ns)))
                return false;
        }
        if (!AsciiNamesOnly(node->children))
            return false;
    }
    return true;
}

// The root's attributes as libxml2 read them, the namespace declarations among them under
// the names they were written with.
std::map<std::string, std::string> RootAttributes(xmlDocPtr document)
{
    std::map<std::string, std::string> attributes;
    const xmlNode* root = xmlDocGetRootElement(document);
    if (!root)
        return attributes;
    for (const xmlNs* ns = root->nsDef; ns; ns = ns->next)
        attributes[ns->prefix ? "xmlns:" + Text(ns->prefix) : "xmlns"] = Text(ns->href);
    for (const xmlAttr* attribute = root->properties; attribute; attribute = attribute->next) {
        const std::string name = QualifiedName(attribute->name, attribute->ns);
        xmlChar* value = xmlNodeListGetString(document, attribute->children, 1);
        attributes[name] = Text(value);
        xmlFree(value);
    }
    return attributes;
}

struct Strict {
    bool readable = false;
    bool namespaceErrors = false;
    std::map<std::string, std::string> attributes;
};

Strict ReadStrictly(const QByteArray& utf8)
{
    // No network, no line of output; the text is UTF-8 whatever its declaration says, as the
    // reply reader is given it already decoded; depth beyond libxml2's default is allowed, as
    // the reply reader allows it.
    constexpr int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING |
                            XML_PARSE_IGNORE_ENC | XML_PARSE_HUGE;
    xmlParserCtxtPtr parser = xmlNewParserCtxt();
    if (!parser)
        std::abort();
    xmlDocPtr document = xmlCtxtReadMemory(parser, utf8.constData(), static_cast<int>(utf8.size()),
                                           nullptr, "UTF-8", options);
    Strict strict;
    if (document) {
        strict.readable = !document->intSubset && Text(document->version) == "1.0" &&
                          AsciiNamesOnly(document->children);
        strict.namespaceErrors = parser->nsWellFormed == 0;
        strict.attributes = RootAttributes(document);
        xmlFreeDoc(document);
    }
    xmlFreeParserCtxt(parser);
    return strict;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    Strict strict = ReadStrictly(text.toUtf8());
    strict.readable = strict.readable && XmlCanCarry(text);
    std::optional<DataServiceReply> reply;
    try {
        reply.emplace(text);
    } catch (const ComError& error) {
        if (strict.readable && strict.namespaceErrors)
            return 0;
        if (strict.readable)
            Fail("a well-formed reply was refused", text, error.Description());
        return 0;
    }
    if (!strict.readable)
        Fail("a malformed reply was read", text);
    if (strict.namespaceErrors)
        return 0;
    for (const auto& [name, value] : strict.attributes) {
        if (!reply->Has(name.c_str()) || reply->Text(name.c_str()) != QString::fromStdString(value))
            Fail("an attribute reads otherwise", text,
                 QString::fromStdString(name + "=" + value) + " / " + reply->Text(name.c_str()));
    }
    return 0;
}
