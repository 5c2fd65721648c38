// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <QString>

namespace ct380::sim {

class SimDatabase;

// One request as it reaches the component.
struct DataServiceRequest {
    QString method{};
    QString text{};
    bool transacted = false;
    bool commit = false;
};

// Method names of the component.
inline const QString ModifyDiagramMethod = QStringLiteral("DwgManagement::ModifyDiagram");
inline const QString SetFilteredCategoriesMethod =
    QStringLiteral("DwgAppDiagram::SetFilteredCategories");
inline const QString HoldInformationMethod = QStringLiteral("DwgAppDiagram::HoldInformation");
inline const QString SheetConnectorInfoMethod = QStringLiteral("DwgAppDiagram::SheetConnectorInfo");

// Carries out one request of the data-service component against the database and gives the
// response text. Raises ComError for an unknown method, a malformed request or an unknown id.
QString AnswerDataServiceRequest(SimDatabase& database, const DataServiceRequest& request);

} // namespace ct380::sim
