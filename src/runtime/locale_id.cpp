// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "runtime/locale_id.h"

#include <array>
#include <string_view>

namespace ct380 {
namespace {

struct LocaleEntry {
    std::string_view name;
    std::int32_t id;
};

// Language-territory pairs first, then bare languages as the fallback for a territory we do
// not list (so "ja_XX" still counts as Japanese).
constexpr std::array<LocaleEntry, 40> kLocales{{
    {"ja_JP", 0x0411}, {"en_US", 0x0409}, {"en_GB", 0x0809}, {"en_AU", 0x0C09}, {"en_CA", 0x1009},
    {"de_DE", 0x0407}, {"de_AT", 0x0C07}, {"de_CH", 0x0807}, {"fr_FR", 0x040C}, {"fr_CA", 0x0C0C},
    {"fr_BE", 0x080C}, {"it_IT", 0x0410}, {"es_ES", 0x0C0A}, {"es_MX", 0x080A}, {"pt_BR", 0x0416},
    {"pt_PT", 0x0816}, {"nl_NL", 0x0413}, {"sv_SE", 0x041D}, {"nb_NO", 0x0414}, {"da_DK", 0x0406},
    {"fi_FI", 0x040B}, {"pl_PL", 0x0415}, {"cs_CZ", 0x0405}, {"ru_RU", 0x0419}, {"zh_CN", 0x0804},
    {"zh_TW", 0x0404}, {"ko_KR", 0x0412}, {"ja", 0x0411},    {"en", 0x0409},    {"de", 0x0407},
    {"fr", 0x040C},    {"it", 0x0410},    {"es", 0x0C0A},    {"pt", 0x0416},    {"nl", 0x0413},
    {"sv", 0x041D},    {"ru", 0x0419},    {"zh", 0x0804},    {"ko", 0x0412},    {"pl", 0x0415},
}};

} // namespace

std::int32_t LocaleIdFromName(const QString& name)
{
    // "ja_JP.UTF-8@euro" and "ja-JP" both come down to "ja_JP".
    QString key = name.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    key.replace(QLatin1Char('-'), QLatin1Char('_'));
    // Table rows are matched exactly, so case is settled here: "JA_jp" becomes "ja_JP". A bare
    // "JA" has no territory and becomes "ja".
    const QString language = key.section(QLatin1Char('_'), 0, 0).toLower();
    const QString territory = key.section(QLatin1Char('_'), 1, 1).toUpper();
    const QString full = territory.isEmpty() ? language : language + QLatin1Char('_') + territory;

    // "de_LU" has no row, so the second pass finds "de" and returns 0x0407. "C" becomes "c",
    // matches nothing in either pass and gets the default.
    for (const QString& candidate : {full, language}) {
        const QByteArray latin = candidate.toLatin1();
        // The view points into latin's buffer, so latin must outlive the inner loop.
        const std::string_view wanted(latin.constData(), static_cast<std::size_t>(latin.size()));
        for (const auto& entry : kLocales)
            if (entry.name == wanted)
                return entry.id;
    }
    return 0x0409;
}

} // namespace ct380
