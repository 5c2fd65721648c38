// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "category_filter/category_filter_messages.h"

#include "resources/string_ids.h"
#include "resources/string_table.h"

namespace ct380 {
namespace {

// Each message box text is read from the string resources at the time of the call, and the fatal
// start message is two of them joined by a line break.
const QString kCrLf = QStringLiteral("\r\n");

} // namespace

QString CannotHideDefaultMessage()
{
    return LoadResString(res::CannotHideDefaultCategory);
}

QString CannotHideDefaultTitle()
{
    return LoadResString(res::CannotHideDefaultTitle);
}

QString FatalStartMessage()
{
    return LoadResString(res::FatalInitializationError) + kCrLf +
           LoadResString(res::CommandMustTerminate);
}

} // namespace ct380
