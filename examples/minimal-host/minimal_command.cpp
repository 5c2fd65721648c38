// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "minimal_command.h"

#include <QTextStream>

namespace minimal {

// Gives a command its way back to the host and turns each reported error into one line, which is
// both stored for a later check and written to stderr.
ct380::Ref<ct380::HostApplication> CommandObject::HostApplication() const
{
    return ct380::Ref<ct380::HostApplication>(host_);
}

void Reporter::ReportError(QString source, QString description, QString&, std::int32_t&,
                           std::int32_t& number, QString& procedure, std::int32_t&, std::int32_t&,
                           std::int32_t&)
{
    // The last arg call fills %3 and %4 together, so a percent marker inside source is not
    // replaced by description.
    const QString line = QStringLiteral("%1: error %2 from \"%3\": %4")
                             .arg(procedure)
                             .arg(number)
                             .arg(source, description);
    reports_ << line;
    QTextStream(stderr) << "reported: " << line << Qt::endl;
}

} // namespace minimal
