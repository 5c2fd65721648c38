// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "sim/host/sim_host_records.h"

namespace ct380::sim {

QString SymbolRecord::JoinConnectionNames(const QStringList& names)
{
    // N1 and N2 give "N1 N2 " with the trailing space; an empty list gives an empty text.
    QString text;
    for (const QString& name : names)
        text += name + QLatin1Char(' ');
    return text;
}

} // namespace ct380::sim
