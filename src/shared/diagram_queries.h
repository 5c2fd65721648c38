// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <CT380DUDeveviduze/host/data_service_call.h>
#include <CT380DUDeveviduze/host/ict_object.h>
#include <CT380DUDeveviduze/host/ref.h>

#include <QString>

#include <cstdint>

namespace ct380 {

// Runs one data-service query and hands back its response. A failing Execute is shown to the
// user through the host's error display (and not reported); any other failure is reported
// under "QuickCommand". False unless the call ran.
bool QuickCommand(const Ref<DataService>& dataService, const QString& method,
                  const QString& request, QString& response, std::int32_t unused,
                  const QString& operationName) noexcept;

// Who created a hold and why; "Unknown" for what cannot be found out.
void QueryHoldInfo(const Ref<ICTObject>& proxy, QString& createdDate, QString& createdBy,
                   QString& reason) noexcept;

// Where an off-sheet connector leads.
void QueryOffSheetInfo(const Ref<ICTObject>& proxy, QString& otherDiagram, QString& otherConnection,
                       QString& otherDiagramId, QString& documentSet) noexcept;

// The name of the process case with the given id (blanks around either are ignored); empty
// when there is none.
QString GetCaseName(const QString& caseId, const Ref<DataService>& dataService) noexcept;

// Lets the user choose a case, preselecting the given one when it is a number; the chosen
// case id, or empty when nothing was chosen.
QString SelectACase(const Ref<DataService>& dataService, const QString& preselectedId,
                    std::int32_t ownerWindow) noexcept;

QString DocumentStatusName(std::int32_t value);

// The request texts of the two queries. The id is escaped for its attribute, so an ordinary
// id gives exactly the text the service expects and any other arrives unchanged; an id XML
// cannot carry is refused before anything is sent.
QString HoldInformationRequest(const QString& holdId);
QString SheetConnectorInfoRequest(const QString& connectorId);

} // namespace ct380
