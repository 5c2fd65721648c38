// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include "shared/category_messages.h"

#include <QString>

namespace ct380 {

// The texts and titles of the category filter's message boxes.
QString CannotHideDefaultMessage();
QString CannotHideDefaultTitle();
QString FatalStartMessage();

} // namespace ct380
