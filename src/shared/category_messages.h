// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <QString>

namespace ct380 {

// The category every diagram has, which can never be hidden.
inline const QString DefaultCategoryName = QStringLiteral("Default");

// "Category View Filter Error": the title of the messages about the diagram's categories.
QString CategoryFilterErrorTitle();
// Shown where the default visible categories cannot be had from the document proxy.
QString DefaultsUnavailableMessage();

} // namespace ct380
