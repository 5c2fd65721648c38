// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "shared/category_messages.h"

#include "resources/string_ids.h"
#include "resources/string_table.h"

namespace ct380 {
namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kBlank = QStringLiteral(" ");
// Lines the second line of the warning up under the first one's message.
constexpr qsizetype kDefaultsIndent = 9;

} // namespace

QString CategoryFilterErrorTitle()
{
    return LoadResString(res::CategoryViewFilter) + kBlank +
           LoadResString(res::CategoryFilterErrorTitle);
}

QString DefaultsUnavailableMessage()
{
    return LoadResString(res::DefaultsWarning) + kBlank +
           LoadResString(res::DocumentProxyUnavailable) + kCrLf +
           QString(kDefaultsIndent, QLatin1Char(' ')) +
           LoadResString(res::DefaultCategoriesUnavailable);
}

} // namespace ct380
