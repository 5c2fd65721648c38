// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

// The XML between the library and the data service. Any text read as a request by the
// service, or as a reply by the library, either reads or raises the error of a malformed text.
// Any id the library is asked to send (the same bytes taken as UTF-16, so NULs and unpaired
// surrogates come too) is refused before sending exactly when XML cannot carry one of its
// characters; otherwise it reaches the service unchanged, and the service's answer, which
// repeats it, reads back as written.
#include "shared/data_service_xml.h"
#include "shared/diagram_queries.h"
#include "sim/host/sim_data_service_methods.h"
#include "sim/host/sim_database.h"
#include "sim/host/sim_diagram.h"
#include "xml_can_carry.h"
#include <CT380DUDeveviduze/host/com_error.h>

#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace {

using namespace ct380;
using fuzz::XmlCanCarry;
using namespace ct380::sim;

[[noreturn]] void Fail(const char* what, const QString& text)
{
    std::fprintf(stderr, "%s: \"%s\"\n", what, text.toUtf8().constData());
    std::abort();
}

void ReadAsRequest(const QString& text)
{
    const QString* methods[] = {&ModifyDiagramMethod, &SetFilteredCategoriesMethod,
                                &HoldInformationMethod, &SheetConnectorInfoMethod};
    for (const QString* method : methods) {
        SimDatabase database;
        database.AddDiagram({.identifier = QStringLiteral("DGM-1")});
        for (const bool commit : {false, true}) {
            try {
                AnswerDataServiceRequest(database, {*method, text, true, commit});
            } catch (const ComError&) {
            }
        }
    }
}

void ReadAsReply(const QString& text)
{
    std::optional<DataServiceReply> reply;
    try {
        reply.emplace(text);
    } catch (const ComError&) {
        return;
    }
    // An attribute that is there must read without an error.
    for (const char* name : {"CreatedDate", "CreatedBy", "OtherDiagram", "DocumentSet"}) {
        reply->Text(name);
        if (reply->Has(name))
            reply->Required(name);
    }
}

// One query of the id, sent as the library writes it and answered by the service.
template <class Build>
void SendId(const QString& id, const QString& method, Build build, const char* idAttribute,
            const char* copyAttribute)
{
    QString request;
    try {
        request = build(id);
    } catch (const ComError&) {
        if (XmlCanCarry(id))
            Fail("an id XML can carry was refused", id);
        return;
    }
    if (!XmlCanCarry(id))
        Fail("an id XML cannot carry was sent", id);
    SimDatabase database;
    const auto diagram = database.AddDiagram({});
    diagram->SetHold(id, {.createdBy = id});
    diagram->SetSheetConnector(id, {.otherDiagram = id});
    QString answer;
    try {
        answer = AnswerDataServiceRequest(database, {method, request, false, false});
    } catch (const ComError& error) {
        Fail("the service did not find the id it was sent",
             request + QLatin1Char('\n') + error.Description());
    }
    const DataServiceReply reply(answer);
    if (reply.Text(idAttribute) != id || reply.Text(copyAttribute) != id)
        Fail("the answer does not read back as written", answer);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    ReadAsRequest(text);
    ReadAsReply(text);

    QString id(static_cast<qsizetype>(size / 2), Qt::Uninitialized);
    std::memcpy(id.data(), data, (size / 2) * 2);
    SendId(id, HoldInformationMethod, HoldInformationRequest, "HoldId", "CreatedBy");
    SendId(id, SheetConnectorInfoMethod, SheetConnectorInfoRequest, "SheetConnectorId",
           "OtherDiagram");
    return 0;
}
