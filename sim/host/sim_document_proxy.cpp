// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "sim/host/sim_document_proxy.h"

#include "sim/fault_injection.h"
#include "sim/host/sim_category.h"
#include "sim/host/sim_diagram.h"
#include "sim/host/sim_host_errors.h"
#include "sim/host/sim_proxy.h"

#include "sim/host/xml_text.h"

namespace ct380::sim {

// Answers the host's document interface for one diagram by passing calls on to a SimDiagram that
// it holds weakly. Each public method first touches a named fault-injection point and then gets
// the diagram through Diagram(), which raises once the diagram is gone or closed. A case set here
// only becomes pending; BuildModifyRequest turns it into XML, and the diagram commits it
// separately.
SimDocumentProxy::SimDocumentProxy(std::weak_ptr<SimDiagram> diagram) : diagram_(std::move(diagram))
{}

std::int32_t SimDocumentProxy::Kind() const
{
    FaultInjector::Touch("DocumentProxy.Kind");
    return object_kind::Document;
}

bool SimDocumentProxy::BuildModifyRequest(QString& request, std::int32_t options)
{
    FaultInjector::Touch("DocumentProxy.BuildModifyRequest");
    const auto diagram = Diagram();
    // Without a pending case there is nothing to send, so the result is false and request keeps
    // its old value.
    if (!diagram->HasPendingCase())
        return false;
    pugi::xml_document document;
    auto root = document.append_child("ModifyDiagram");
    // The temporary string behind c_str() lives to the end of this statement, and pugixml copies
    // the value on assignment.
    root.append_attribute("DiagramId") =
        XmlValue(diagram->Details().identifier, RaiseHostError, host_error::RequestBuilder,
                 QStringLiteral("The diagram identifier"))
            .c_str();
    // This is the pending case: with 1 committed and 4 set, the request carries 4. Building it
    // does not clear the pending state, so a second call gives a request again.
    root.append_attribute("CaseId") = diagram->CaseId();
    request = XmlText(document);
    return true;
}

bool SimDocumentProxy::IsLinked() const
{
    FaultInjector::Touch("DocumentProxy.IsLinked");
    // The temporary shared pointer keeps the diagram alive until the value has been copied out;
    // the other getters rely on this too.
    return Diagram()->Details().linked;
}

QString SimDocumentProxy::Name() const
{
    FaultInjector::Touch("DocumentProxy.Name");
    return Diagram()->Details().name;
}

QString SimDocumentProxy::RevisionStatus() const
{
    FaultInjector::Touch("DocumentProxy.RevisionStatus");
    return Diagram()->Details().revisionStatus;
}

std::int32_t SimDocumentProxy::CaseId() const
{
    FaultInjector::Touch("DocumentProxy.CaseId");
    return Diagram()->CaseId();
}

void SimDocumentProxy::SetCaseId(std::int32_t caseId)
{
    FaultInjector::Touch("DocumentProxy.SetCaseId");
    const auto diagram = Diagram();
    // Checked before the case is stored, so a read-only diagram raises and keeps the case it had.
    diagram->RequireWritable();
    diagram->SetPendingCase(caseId);
}

bool SimDocumentProxy::IsReadOnly() const
{
    FaultInjector::Touch("DocumentProxy.IsReadOnly");
    return Diagram()->Details().readOnly;
}

QString SimDocumentProxy::TemplateKey() const
{
    FaultInjector::Touch("DocumentProxy.TemplateKey");
    return Diagram()->Details().templateKey;
}

void SimDocumentProxy::GetDefaultCategories(QStringList& names)
{
    FaultInjector::Touch("DocumentProxy.GetDefaultCategories");
    names = Diagram()->Details().defaultCategories;
}

void SimDocumentProxy::GetCategories(Categories& categories)
{
    FaultInjector::Touch("DocumentProxy.GetCategories");
    const auto diagram = Diagram();
    // Filled aside and moved over at the end, so the caller's list is replaced as a whole, and
    // stays as it was if the diagram is closed.
    Categories filled;
    filled.reserve(diagram->CategoryList().size());
    for (const auto& category : diagram->CategoryList())
        filled.emplace_back(category);
    categories = std::move(filled);
}

QString SimDocumentProxy::DiagramIdentifier() const
{
    FaultInjector::Touch("DocumentProxy.DiagramIdentifier");
    return Diagram()->Details().identifier;
}

void SimDocumentProxy::BeginUpdate()
{
    FaultInjector::Touch("DocumentProxy.BeginUpdate");
    Diagram()->BeginUpdate();
}

bool SimDocumentProxy::UpdateRepresentedObject(const Ref<ICTObject>& object)
{
    FaultInjector::Touch("DocumentProxy.UpdateRepresentedObject");
    if (!object)
        RaiseError(error_number::ObjectVariableNotSet);
    // An object that is not a SimProxy becomes null in the cast, and the diagram then raises its
    // wrong-diagram error. True is therefore returned only after the update went through.
    Diagram()->UpdateRepresentedObject(std::dynamic_pointer_cast<SimProxy>(object.shared()));
    return true;
}

void SimDocumentProxy::EndUpdate()
{
    FaultInjector::Touch("DocumentProxy.EndUpdate");
    Diagram()->EndUpdate();
}

bool SimDocumentProxy::CanUndo() const
{
    FaultInjector::Touch("DocumentProxy.CanUndo");
    return Diagram()->CanUndo();
}

std::shared_ptr<SimDiagram> SimDocumentProxy::Diagram() const
{
    auto diagram = diagram_.lock();
    // Both tests are needed: the weak pointer fails once the diagram is destroyed, while a closed
    // diagram may still have owners.
    if (!diagram || diagram->IsClosed())
        RaiseHostError(host_error::DiagramClosed, QStringLiteral("The diagram has been closed."));
    return diagram;
}

} // namespace ct380::sim
