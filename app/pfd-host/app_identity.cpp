// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "pfd-host/app_identity.h"

#include <QApplication>
#include <QIcon>

namespace ct380::pfd {

// Stamps the running QApplication with the organisation, name, version and icon, so
// default-constructed QSettings and windows without an icon of their own pick them up from then
// on.
void IdentifyApplication()
{
    QApplication::setOrganizationName(QString::fromLatin1(OrganisationName));
    QApplication::setApplicationName(QString::fromLatin1(ApplicationName));
    QApplication::setApplicationVersion(QStringLiteral(CT380_VERSION));
    QApplication::setWindowIcon(QIcon(QString::fromLatin1(IconResource)));
}

} // namespace ct380::pfd
