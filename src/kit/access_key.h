// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <QString>

namespace ct380 {

// A caption as it reads without its access-key markers: "&Apply" gives "Apply" and "&&" a
// single "&".
QString StripAccessKeys(const QString& caption);

} // namespace ct380
