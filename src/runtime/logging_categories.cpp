// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "runtime/logging_categories.h"

namespace ct380 {

Q_LOGGING_CATEGORY(lcErrors, "ct380.errors")
Q_LOGGING_CATEGORY(lcKit, "ct380.kit")

} // namespace ct380
