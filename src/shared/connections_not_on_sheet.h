// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <QString>

#include <cstdint>

namespace ct380 {

// How many of the listed connections are not on the active sheet yet. names holds one name per
// connection, each followed by a space. Errors before the scan of the sheet go to the caller;
// an object that fails while being examined matches nothing.
std::int32_t CountConnectionsNotOnSheet(const QString& names);

} // namespace ct380
