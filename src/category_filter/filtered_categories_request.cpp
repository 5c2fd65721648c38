// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "category_filter/filtered_categories_request.h"

#include "runtime/host_references.h"
#include "shared/data_service_names.h"
#include "shared/data_service_xml.h"

namespace ct380 {
namespace {

// Turns the joined names of the hidden categories into one data service call for the active
// drawing's diagram: a single element that carries the diagram's id and the names as attributes.
const QString kElement = QStringLiteral("FilteredCategories");
const QString kDiagramIdAttribute = QStringLiteral("DiagramId");
const QString kFilteredAttribute = QStringLiteral("Filtered");
// The change is not one of the database's transactions.
constexpr bool kTransacted = false;
constexpr bool kCommit = false;

} // namespace

Ref<DocumentProxy> ActiveDocumentProxy()
{
    const auto& shared = Shared();
    return CastInterface<DocumentProxy>(
        shared.DBServer->ProxyService()->ProxyFor(shared.OstraApplication->ActiveDrawing()));
}

void SetFilteredCategories(const QString& hidden)
{
    const Ref<DocumentProxy> document = ActiveDocumentProxy();
    const QString diagramId = document->DiagramIdentifier();
    // Both values are checked before the call object is created, so a refused value leaves no
    // half-built request behind.
    RequireXmlCharacters(kDiagramIdAttribute, diagramId);
    RequireXmlCharacters(kFilteredAttribute, hidden);
    const Ref<DataServiceCall> call = Shared().DBServer->DataService()->NewDataServiceCall();
    call->SetComponent(data_service::Component);
    call->SetMethod(data_service::SetFilteredCategories);
    call->BeginRequest();
    call->OpenElement(kElement);
    call->AddAttribute(kDiagramIdAttribute, diagramId);
    call->AddAttribute(kFilteredAttribute, hidden);
    call->CloseElement(kElement);
    // The option and the argument of Execute are both false: the change is sent outside a
    // transaction, so there is nothing to commit.
    call->SetCallOption(kTransacted);
    call->Execute(kCommit);
}

} // namespace ct380
