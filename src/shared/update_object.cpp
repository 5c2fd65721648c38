// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "shared/update_object.h"

#include "runtime/host_references.h"
#include "runtime/report_errors.h"
#include "shared/data_service_names.h"
#include <CT380DUDeveviduze/host/document_proxy.h>
#include <CT380DUDeveviduze/host/object_types.h>

namespace ct380 {

void UpdateObject() noexcept
{
    ReportErrorsPrefixed(QStringLiteral("UpdateObject"), [] {
        auto& shared = Shared();
        if (!shared.RepresentedObject)
            return;
        if (shared.RepresentedObject->Kind() != object_kind::Document) {
            const auto document =
                CastInterface<DocumentProxy>(shared.DBServer->ProxyService()->ProxyFor(
                    shared.OstraApplication->ActiveDrawing()));
            document->BeginUpdate();
            document->UpdateRepresentedObject(shared.RepresentedObject);
            document->EndUpdate();
            return;
        }
        QString request;
        if (!shared.RepresentedObject->BuildModifyRequest(request, 0))
            return;
        const auto call = shared.DBServer->DataService()->NewDataServiceCall();
        call->SetComponent(data_service::Component);
        call->SetMethod(data_service::ModifyDiagram);
        call->SetCallOption(true);
        call->SetRequest(request);
        call->Execute(true);
    });
}

} // namespace ct380
