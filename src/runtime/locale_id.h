// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <QString>

#include <cstdint>

namespace ct380 {

// The numeric locale identifier of a locale name such as "ja_JP" or "de-CH" (language and
// territory, as Qt and POSIX spell them). Unknown names give 1033, English (United States),
// the identifier a system reports when nothing more specific is configured.
std::int32_t LocaleIdFromName(const QString& name);

inline constexpr std::int32_t LocaleIdJapanese = 0x0411;

} // namespace ct380
