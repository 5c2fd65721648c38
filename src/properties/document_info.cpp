// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "properties/document_info.h"

#include "kit/command_button.h"
#include "kit/label.h"
#include "properties/frm_properties.h"
#include "runtime/host_references.h"
#include "runtime/report_errors.h"
#include "shared/diagram_queries.h"
#include <CT380DUDeveviduze/host/document_proxy.h>
#include <CT380DUDeveviduze/host/drawing.h>

namespace ct380 {
namespace {

// Lets the user choose the document's case and later writes the choice to the document's proxy.
// The click handler leaves the chosen id in the Tag of lblDocumentCase, and ApplyDocumentCase
// reads it back from there through this function. Blanks around the number are accepted, but an
// empty tag or one such as "12a" raises TypeMismatch.
std::int32_t CaseIdOf(const QString& tag)
{
    bool isNumber = false;
    const std::int32_t id = tag.trimmed().toInt(&isNumber);
    if (!isNumber)
        RaiseError(error_number::TypeMismatch);
    return id;
}

void cmdDocSetCase_Click(frmProperties& form)
{
    TraceProcedure(QStringLiteral("cmdDocSetCase_Click"));
    auto& button = form.Pages().infoDoc.cmdDocSetCase;
    const bool ran = ReportErrors(QStringLiteral("cmdDocSetCase_click"), [&] {
        // Disabled while SelectACase runs, so that another click cannot start a second choice.
        button.SetEnabled(false);
        const Ref<DataService> dataService = Shared().DBServer->DataService();
        const QString id =
            SelectACase(dataService, QString(), static_cast<std::int32_t>(form.Widget().winId()));
        button.SetEnabled(true);
        auto& label = form.Pages().infoDoc.lblDocumentCase;
        // An empty id or the one already in the tag changes nothing, and InfoChanged keeps its
        // value.
        if (id.isEmpty() || id == label.Tag())
            return;
        label.SetCaption(GetCaseName(id, dataService));
        label.SetTag(id);
        form.State().InfoChanged = true;
    });
    // A failed choice must not leave the user without the button.
    if (!ran)
        IgnoreErrors([&] { button.SetEnabled(true); });
}

} // namespace

void ApplyDocumentCase(frmProperties& form)
{
    const Ref<Drawing> drawing = Shared().OstraApplication->ActiveDrawing();
    const Ref<DocumentProxy> document =
        CastInterface<DocumentProxy>(Shared().DBServer->ProxyService()->ProxyFor(drawing));
    const std::int32_t current = document->CaseId();
    const std::int32_t chosen = CaseIdOf(form.Pages().infoDoc.lblDocumentCase.Tag());
    // An unchanged case is not written back to the proxy.
    if (chosen != current)
        document->SetCaseId(chosen);
}

void ConnectDocumentInfoHandlers(frmProperties& form)
{
    // The handler captures the form by reference, so the form must outlive the connection.
    form.Pages().infoDoc.cmdDocSetCase.Click.Connect([&form] { cmdDocSetCase_Click(form); });
}

} // namespace ct380
