// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause
//
// The data service's reply reader against libxml2, a reader that checks every rule of
// well-formedness: any text either reads in both, with the same value for each attribute of
// the root, or is refused by both. The reader refuses a document type declaration, which
// libxml2 reads, and XML versions other than 1.0, which libxml2 reads as 1.0; those texts
// must be refused. Names are XML 1.0's before its fifth edition widened them, as the reader
// has them.
#include "shared/data_service_xml.h"
#include <CT380DUDeveviduze/host/com_error.h>

#include <QByteArray>
#include <QString>

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>

namespace {

using namespace ct380;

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
        std::string name = Text(attribute->name);
        if (attribute->ns && attribute->ns->prefix)
            name = Text(attribute->ns->prefix) + ":" + name;
        xmlChar* value = xmlNodeListGetString(document, attribute->children, 1);
        attributes[name] = Text(value);
        xmlFree(value);
    }
    return attributes;
}

struct Strict {
    bool readable = false;
    std::map<std::string, std::string> attributes;
};

Strict ReadStrictly(const QByteArray& utf8)
{
    // No network, no line of output; the text is UTF-8 whatever its declaration says, as the
    // reply reader is given it already decoded; depth beyond libxml2's default is allowed, as
    // the reply reader allows it.
    constexpr int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING |
                            XML_PARSE_IGNORE_ENC | XML_PARSE_HUGE | XML_PARSE_OLD10;
    xmlDocPtr document =
        xmlReadMemory(utf8.constData(), static_cast<int>(utf8.size()), nullptr, "UTF-8", options);
    Strict strict;
    if (document) {
        strict.readable = !document->intSubset && Text(document->version) == "1.0";
        strict.attributes = RootAttributes(document);
        xmlFreeDoc(document);
    }
    return strict;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const Strict strict = ReadStrictly(text.toUtf8());
    std::optional<DataServiceReply> reply;
    try {
        reply.emplace(text);
    } catch (const ComError& error) {
        if (strict.readable)
            Fail("a well-formed reply was refused", text, error.Description());
        return 0;
    }
    if (!strict.readable)
        Fail("a malformed reply was read", text);
    for (const auto& [name, value] : strict.attributes) {
        if (!reply->Has(name.c_str()) || reply->Text(name.c_str()) != QString::fromStdString(value))
            Fail("an attribute reads otherwise", text,
                 QString::fromStdString(name + "=" + value) + " / " + reply->Text(name.c_str()));
    }
    return 0;
}
