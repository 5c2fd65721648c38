#pragma once

#include <QString>

namespace ct380 {

// The category every diagram has, which can never be hidden.
inline const QString DefaultCategoryName = QStringLiteral("Default");

// The texts and titles of the category filter's message boxes.
QString CannotHideDefaultMessage();
QString CannotHideDefaultTitle();
// "Category View Filter Error"
QString CategoryFilterErrorTitle();
QString FatalStartMessage();
QString DefaultsUnavailableMessage();

} // namespace ct380
