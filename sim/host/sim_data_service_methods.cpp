// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "sim/host/sim_data_service_methods.h"

#include "sim/host/sim_database.h"
#include "sim/host/sim_diagram.h"
#include "sim/host/sim_host_errors.h"
#include "sim/host/xml_text.h"

#include <pugixml.hpp>

#include <functional>
#include <optional>
#include <utility>

namespace ct380::sim {
namespace {

// The parsed request and what its method expects of it.
class RequestReader {
public:
    // The reader keeps a reference to the request, which must therefore outlive it. Once the
    // constructor returns, the text has been parsed and its root element has the expected name, so
    // the handlers test neither again.
    RequestReader(const DataServiceRequest& request, const char* rootName)
        : request_(request), text_(Utf8(request.text))
    {
        // Tested before parsing, so that the message names the character instead of giving a
        // parser error.
        if (const auto unreadable = UnreadableCharacter(request.text))
            Malformed(QStringLiteral("holds %1, which XML cannot carry").arg(*unreadable));
        // The offset in the message below counts bytes of the UTF-8 text, not characters: after
        // one "é", which takes two bytes, it is one ahead of the position in the QString.
        const pugi::xml_parse_result parsed = document_.load_string(text_.c_str());
        if (!parsed)
            Malformed(QStringLiteral("is not well-formed XML (%1 at offset %2)")
                          .arg(QLatin1String(parsed.description()))
                          .arg(parsed.offset));
        root_ = document_.document_element();
        if (FromUtf8(root_.name()) != QLatin1String(rootName))
            Malformed(QStringLiteral("must have the root element \"%1\", not \"%2\"")
                          .arg(QLatin1String(rootName), FromUtf8(root_.name())));
    }

    // An attribute that is present but empty passes. Filtered="" is thus a valid request and
    // clears the list of hidden categories.
    QString Required(const char* name) const
    {
        const pugi::xml_attribute attribute = root_.attribute(name);
        if (!attribute)
            Malformed(QStringLiteral("lacks the attribute \"%1\"").arg(QLatin1String(name)));
        return FromUtf8(attribute.value());
    }

    // Keeps a missing attribute (nullopt) apart from an empty one (an empty string): ModifyDiagram
    // leaves the case alone for the first and raises for the second.
    std::optional<QString> Optional(const char* name) const
    {
        const pugi::xml_attribute attribute = root_.attribute(name);
        if (!attribute)
            return std::nullopt;
        return FromUtf8(attribute.value());
    }

    [[noreturn]] void Malformed(const QString& what) const
    {
        // The three texts go in with one arg call, which fills all places at once. With chained
        // calls, a "%2" inside the request text would be taken for a place to fill.
        RaiseDataServiceError(
            host_error::MalformedRequest,
            QStringLiteral("The request of %1 %2: %3").arg(request_.method, what, request_.text));
    }

private:
    const DataServiceRequest& request_;
    std::string text_;
    pugi::xml_document document_;
    pugi::xml_node root_;
};

// Builds a response: one root element with attributes.
class Response {
public:
    explicit Response(const char* rootName) : root_(document_.append_child(rootName)) {}

    // XmlValue gets the raising function, the error code and a phrase naming the attribute, for
    // the case of a value that cannot be written. Returning the response lets the handlers chain
    // their attributes.
    Response& Set(const char* name, const QString& value)
    {
        const std::string text =
            XmlValue(value, RaiseDataServiceError, host_error::UnwritableValue,
                     QStringLiteral("The answer's attribute \"%1\"").arg(QLatin1String(name)));
        root_.append_attribute(name).set_value(text.c_str());
        return *this;
    }
    // A value that is not set leaves its attribute out of the answer instead of writing an empty
    // one.
    Response& Set(const char* name, const std::optional<QString>& value)
    {
        if (value)
            Set(name, *value);
        return *this;
    }
    QString Text() const { return XmlText(document_); }

private:
    pugi::xml_document document_;
    pugi::xml_node root_;
};

// Marked noreturn, so callers may use the pointer they have just tested without an else branch.
[[noreturn]] void NotFound(const QString& what)
{
    RaiseDataServiceError(host_error::NotFound, what);
}

// Gives a diagram that is never null. Diagrams of the folder without an open drawing are found
// too.
std::shared_ptr<SimDiagram> DiagramNamed(SimDatabase& database, const QString& identifier)
{
    auto diagram = database.DiagramById(identifier);
    if (!diagram)
        NotFound(QStringLiteral("There is no diagram with the identifier \"%1\".").arg(identifier));
    return diagram;
}

QString HoldInformation(SimDatabase& database, const DataServiceRequest& request)
{
    const RequestReader reader(request, "HoldInformation");
    const QString holdId = reader.Required("HoldId");
    // Points into the record of the diagram that has the hold; the answer is built from it at once
    // and the pointer is not kept.
    const HoldRecord* hold = database.FindHold(holdId);
    if (!hold)
        NotFound(QStringLiteral("There is no hold with the id \"%1\".").arg(holdId));
    return Response("HoldInformation")
        .Set("HoldId", holdId)
        .Set("CreatedDate", hold->createdDate)
        .Set("CreatedBy", hold->createdBy)
        .Set("CreatedReason", hold->createdReason)
        .Text();
}

QString SheetConnectorInfo(SimDatabase& database, const DataServiceRequest& request)
{
    const RequestReader reader(request, "SheetConnectorInfo");
    const QString connectorId = reader.Required("SheetConnectorId");
    const SheetConnectorRecord* link = database.FindSheetConnector(connectorId);
    if (!link)
        NotFound(
            QStringLiteral("There is no sheet connector with the id \"%1\".").arg(connectorId));
    return Response("SheetConnectorInfo")
        .Set("SheetConnectorId", connectorId)
        .Set("OtherDiagram", link->otherDiagram)
        .Set("OtherConnection", link->otherConnection)
        .Set("OtherDiagramId", link->otherDiagramId)
        .Set("DocumentSet", link->documentSet)
        .Text();
}

QString SetFilteredCategories(SimDatabase& database, const DataServiceRequest& request)
{
    const RequestReader reader(request, "FilteredCategories");
    const QString diagramId = reader.Required("DiagramId");
    const QString filtered = reader.Required("Filtered");
    const auto diagram = DiagramNamed(database, diagramId);
    diagram->StoreFilteredCategories(filtered);
    // The answer carries the text read back from the diagram, so it shows what was stored.
    return Response("FilteredCategories")
        .Set("DiagramId", diagramId)
        .Set("Filtered", diagram->FilteredCategoriesText())
        .Text();
}

// With CaseId="7" and a commit, the diagram's case becomes 7 and the answer says Modified. Without
// the commit the same checks run, but the case and the list of requests stay as they were and the
// answer says RolledBack.
QString ModifyDiagram(SimDatabase& database, const DataServiceRequest& request)
{
    const RequestReader reader(request, "ModifyDiagram");
    const QString diagramId = reader.Required("DiagramId");
    std::optional<std::int32_t> caseId;
    if (const auto text = reader.Optional("CaseId")) {
        bool ok = false;
        caseId = text->toInt(&ok);
        // An empty text, "12a" and "2147483648", which is beyond 32 bits, all end here.
        if (!ok)
            reader.Malformed(
                QStringLiteral("has a CaseId that is not a number (\"%1\")").arg(*text));
    }
    const auto diagram = DiagramNamed(database, diagramId);
    if (!request.transacted)
        RaiseDataServiceError(host_error::MalformedRequest,
                              QStringLiteral("%1 changes the database and must be called with "
                                             "CallOption True.")
                                  .arg(request.method));
    // Raises through RaiseDataServiceError, while SimDiagram::RequireWritable raises the same code
    // through RaiseHostError.
    if (diagram->Details().readOnly)
        RaiseDataServiceError(
            host_error::ReadOnlyDiagram,
            QStringLiteral("The diagram \"%1\" is read-only.").arg(diagram->Details().name));
    // Without the commit the transaction is rolled back: checked, answered, not applied.
    if (request.commit) {
        if (caseId)
            diagram->CommitCase(*caseId);
        // Recorded with or without a CaseId, so the list also has the requests that left the case
        // alone.
        diagram->RecordModifyRequest(request.text);
    }
    return Response("ModifyDiagram")
        .Set("DiagramId", diagramId)
        .Set("Result", request.commit ? QStringLiteral("Modified") : QStringLiteral("RolledBack"))
        .Text();
}

using Handler = QString (*)(SimDatabase&, const DataServiceRequest&);

// Holds the addresses of the name strings, so building the table does not read them and does not
// depend on their being constructed first. A new method needs a row here to be reachable.
const std::pair<const QString*, Handler> Methods[] = {
    {&ModifyDiagramMethod, &ModifyDiagram},
    {&SetFilteredCategoriesMethod, &SetFilteredCategories},
    {&HoldInformationMethod, &HoldInformation},
    {&SheetConnectorInfoMethod, &SheetConnectorInfo},
};

} // namespace

QString AnswerDataServiceRequest(SimDatabase& database, const DataServiceRequest& request)
{
    // Names are compared exactly, including case. When no row matches, control falls through to
    // the raise, which does not return.
    for (const auto& [name, handler] : Methods)
        if (*name == request.method)
            return handler(database, request);
    RaiseDataServiceError(
        host_error::UnknownMethod,
        QStringLiteral("%1 has no method \"%2\".").arg(DataServiceComponent, request.method));
}

} // namespace ct380::sim
