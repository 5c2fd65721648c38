// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <QString>

namespace ct380::data_service {

// The host's data-service component and the methods the library calls on it.
inline const QString Component = QStringLiteral("CTDBPFDSvcs.Main");
inline const QString ModifyDiagram = QStringLiteral("DwgManagement::ModifyDiagram");
inline const QString SetFilteredCategories = QStringLiteral("DwgAppDiagram::SetFilteredCategories");
inline const QString HoldInformation = QStringLiteral("DwgAppDiagram::HoldInformation");
inline const QString SheetConnectorInfo = QStringLiteral("DwgAppDiagram::SheetConnectorInfo");

} // namespace ct380::data_service
