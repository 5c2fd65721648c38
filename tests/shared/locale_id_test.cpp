// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "runtime/locale_id.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace ct380 {
namespace {

// Checks the number LocaleIdFromName gives for a locale name. Encoding and modifier are ignored, a
// hyphen works like an underscore, and an unknown territory falls back to its language, so ja_XX
// gives 1041 like ja_JP. Names without a known language, the empty one included, give 1033, as
// en_US does.
TEST(LocaleIdFromName, KnownNamesGiveTheirIdentifiers)
{
    struct Case {
        const char* name;
        std::int32_t id;
    };
    const Case cases[] = {
        {"ja_JP", 1041},      {"ja_JP.UTF-8", 1041}, {"ja_JP.eucJP@euro", 1041},
        {"ja-JP", 1041},      {"ja", 1041},          {"ja_XX", 1041},
        {"en_US", 1033},      {"en_US.UTF-8", 1033}, {"de_DE", 1031},
        {"de_DE@euro", 1031}, {"de_CH", 2055},       {"en_GB", 2057},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LocaleIdFromName(QString::fromLatin1(c.name)), c.id);
    }
    EXPECT_EQ(LocaleIdJapanese, 1041);
}

TEST(LocaleIdFromName, UnknownNamesGiveEnglishUnitedStates)
{
    for (const char* name : {"", "C", "POSIX", "xx_YY", "tlh", "C.UTF-8"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(LocaleIdFromName(QString::fromLatin1(name)), 1033);
    }
}

} // namespace
} // namespace ct380
