// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include <CT380DUDeveviduze/host/com_error.h>

namespace ct380 {

ComError::ComError(std::int32_t number, QString description, QString source, QString helpFile,
                   std::int32_t helpContext)
    : number_(number), description_(std::move(description)), source_(std::move(source)),
      helpFile_(std::move(helpFile)), helpContext_(helpContext),
      what_(QStringLiteral("%1: %2").arg(number_).arg(description_).toStdString())
{}

ComError ToComError(const std::exception& e)
{
    if (auto* com = dynamic_cast<const ComError*>(&e))
        return *com;
    if (dynamic_cast<const std::bad_alloc*>(&e))
        return ComError(error_number::OutOfMemory, ErrorText(error_number::OutOfMemory));
    return ComError(error_number::ApplicationDefined, QString::fromLocal8Bit(e.what()));
}

} // namespace ct380
