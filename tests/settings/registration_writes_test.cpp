// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "settings_folder.h"

#include <CT380DUDeveviduze/commands/class_factory.h>
#include <CT380DUDeveviduze/commands/server_entry_points.h>

#include <gtest/gtest.h>

namespace ct380 {
namespace {

// Registers the server twice, each time through a newly opened store on the same folder, and
// requires that the second run finds everything in place and writes nothing. The unchanged inode
// proves this, since equal bytes alone could also come from a rewrite with the same content.
TEST(RegistrationWithTheFileStore, WritesTheFileOnceAndLeavesItAloneWhenNothingChanges)
{
    testing::SettingsFolder folder;
    SetCurrentUserStore(folder.OpenStore());
    ASSERT_EQ(DllRegisterServer(), hresult::Ok);
    const QByteArray registered = folder.FileContent();
    const auto inode = folder.FileInode();
    // Without a file there is no inode, and two empty results would compare equal below.
    ASSERT_TRUE(inode);
    // A host start in another process registers again.
    SetCurrentUserStore(folder.OpenStore());
    ASSERT_EQ(DllRegisterServer(), hresult::Ok);
    EXPECT_EQ(folder.FileInode(), inode);
    EXPECT_EQ(folder.FileContent(), registered);
    EXPECT_TRUE(CurrentUserStore().KeyExists(
        QStringLiteral("Software\\Classes\\CT380DUDeveviduze.HealGaps")));
    SetCurrentUserStore(nullptr);
    EXPECT_TRUE(folder.Reports().empty());
}

} // namespace
} // namespace ct380
