// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause
#include "pfd-host/program_settings.h"
#include "pfd-host/recent_files.h"
#include "pfd-host/window_placement.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace ct380::testing {
namespace {

// The permission bits for the file's owner, group and others (Qt also has the "user" bits).
constexpr auto OwnerGroupOther = QFile::Permissions::fromInt(0x7077);

// The settings name the user's files: nobody else may read them, however often they are
// written (each write replaces the file).
TEST(ProgramSettingsTest, AreTheUsersAloneInAFolderOfTheirOwn)
{
    pfd::RecentFiles recent;
    recent.Add(QStringLiteral("/tmp/first.pfd.json"));
    recent.Add(QStringLiteral("/tmp/second.pfd.json"));
    const QString file = pfd::ProgramSettingsFile();
    ASSERT_TRUE(QFileInfo::exists(file));
    EXPECT_EQ(QFile::permissions(file) & OwnerGroupOther, QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(QFile::permissions(QFileInfo(file).absolutePath()) & OwnerGroupOther,
              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(recent.Files().front(), QStringLiteral("/tmp/second.pfd.json"));
    recent.Clear();
}

TEST(WindowPlacementTest, ARememberedWindowIsFittedWholeOntoTheScreen)
{
    const QRect screen(0, 0, 1920, 1080);
    struct Case {
        const char* name;
        QRect wanted;
        QRect fitted;
    };
    for (const Case& c : {
             Case{"inside stays", {100, 100, 800, 600}, {100, 100, 800, 600}},
             Case{"too large shrinks", {0, 0, 2560, 1440}, {0, 0, 1920, 1080}},
             Case{"off the right moves in", {1500, 200, 800, 600}, {1120, 200, 800, 600}},
             Case{"off above moves down", {100, -300, 800, 600}, {100, 0, 800, 600}},
             Case{"on a screen gone", {4000, 2000, 800, 600}, {1120, 480, 800, 600}},
         }) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pfd::FittedToScreen(c.wanted, screen), c.fitted);
    }
    // A screen offset from the origin (a second monitor, a panel on the left).
    EXPECT_EQ(pfd::FittedToScreen({0, 0, 800, 600}, {1920, 40, 1280, 984}),
              QRect(1920, 40, 800, 600));
}

} // namespace
} // namespace ct380::testing
