/*
 * Builds the connection text of a symbol from a list of names.
 */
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
