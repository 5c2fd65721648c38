// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "server/class_registry.h"
#include "server/command_classes.h"
#include <CT380DUDeveviduze/commands/class_factory.h>
#include <CT380DUDeveviduze/commands/create_object.h>
#include <CT380DUDeveviduze/commands/server_entry_points.h>
#include <CT380DUDeveviduze/shared/in_memory_settings_store.h>
#include <CT380DUDeveviduze/shared/settings_store.h>

#include <QFileInfo>

#include <gtest/gtest.h>

namespace ct380 {
namespace {

// Exercises registering, creating and unloading the server's classes through its entry points. The
// fixture makes a fresh in-memory store the current user store for each test and takes it away
// again afterwards, so registrations do not pass from one test to the next. DllRegisterServer
// writes keys under Software\Classes, CreateObject needs them to find a class, and
// DllUnregisterServer removes them. DllGetClassObject is used here without any registration, and
// the class list itself does not depend on the store.
class Server : public ::testing::Test {
protected:
    Server() { SetCurrentUserStore(std::make_shared<InMemorySettingsStore>()); }
    ~Server() override { SetCurrentUserStore(nullptr); }

    // Asks CurrentUserStore() afresh on each call, so it follows a store swapped in during a test.
    // A value that cannot be read comes back as "<missing>", which makes a failed comparison
    // readable.
    static QString Text(const QString& key, const QString& name = {})
    {
        SettingValue value;
        if (CurrentUserStore().QueryValue(key, name, value) != settings_result::Success)
            return QStringLiteral("<missing>");
        return value.text;
    }
};

TEST_F(Server, TheSixClassesCarryTheirNamesIdsAndHelpStrings)
{
    const auto classes = RegisteredClasses();
    ASSERT_EQ(classes.size(), 6u);
    QStringList progIds, ids;
    for (const auto& info : classes) {
        progIds << info.ProgId();
        ids << info.classId;
        // A className of Watermark, for example, requires the interface name _Watermark.
        EXPECT_EQ(info.interfaceName, QLatin1Char('_') + info.className);
    }
    // The lists are compared element by element, so the order of the classes is fixed here as well
    // as their names.
    EXPECT_EQ(progIds,
              (QStringList{"CT380DUDeveviduze.CategoryVisibility", "CT380DUDeveviduze.ContextMenu",
                           "CT380DUDeveviduze.HealGaps", "CT380DUDeveviduze.Properties",
                           "CT380DUDeveviduze.DocProperties", "CT380DUDeveviduze.Watermark"}));
    // removeDuplicates returns how many entries it dropped, so 0 means that no two classes share
    // an id.
    EXPECT_EQ(ids.removeDuplicates(), 0);
    // The text holds a backslash followed by the letter n, not a line break, and is compared
    // character for character.
    EXPECT_EQ(FindClassByProgId(QStringLiteral("CT380DUDeveviduze.CategoryVisibility"))->helpString,
              QStringLiteral("Displays the Categories dialog box for enabling or disabling the "
                             "display of selected categories.\\nCatagories"));
    EXPECT_EQ(FindClassByProgId(QStringLiteral("CT380DUDeveviduze.Watermark"))->helpString,
              QStringLiteral("Provides Watermark functionality.\\nWatermark"));
    EXPECT_TRUE(
        FindClassByProgId(QStringLiteral("CT380DUDeveviduze.HealGaps"))->helpString.isEmpty());
}

TEST_F(Server, RegistrationWritesProgIdClassIdAndLibraryAndUnregistrationRemovesThem)
{
    ASSERT_EQ(DllRegisterServer(), hresult::Ok);
    for (const auto& info : RegisteredClasses()) {
        SCOPED_TRACE(info.ProgId().toStdString());
        const QString progIdKey = QStringLiteral("Software\\Classes\\") + info.ProgId();
        const QString classIdKey = QStringLiteral("Software\\Classes\\CLSID\\") + info.classId;
        EXPECT_EQ(Text(progIdKey + QStringLiteral("\\CLSID")), info.classId);
        EXPECT_EQ(Text(classIdKey + QStringLiteral("\\ProgID")), info.ProgId());
        const QString library = Text(classIdKey + QStringLiteral("\\InprocServer32"));
        // The registered library has to be a file that exists on disk, not just a non-empty path.
        EXPECT_TRUE(QFileInfo(library).isFile()) << library.toStdString();
        EXPECT_EQ(Text(classIdKey + QStringLiteral("\\TypeLib")),
                  QString::fromUtf16(TypeLibraryId));
    }
    ASSERT_EQ(DllUnregisterServer(), hresult::Ok);
    for (const auto& info : RegisteredClasses()) {
        EXPECT_FALSE(
            CurrentUserStore().KeyExists(QStringLiteral("Software\\Classes\\") + info.ProgId()));
        EXPECT_FALSE(CurrentUserStore().KeyExists(QStringLiteral("Software\\Classes\\CLSID\\") +
                                                  info.classId));
    }
    // HealGaps is still in the class list at this point, so the throw shows that creation depends
    // on the registration in the store.
    EXPECT_THROW(CreateObject(QStringLiteral("CT380DUDeveviduze.HealGaps")), ComError);
}

TEST_F(Server, CreateObjectFollowsAChangedRegistration)
{
    const QString healGaps = QStringLiteral("CT380DUDeveviduze.HealGaps");
    // The argument only carries a type: decltype(kind) is HealGaps* or ContextMenu*, and the null
    // pointer is never dereferenced. The dynamic_cast gives null when the ProgID led to an object
    // of another class.
    const auto creates = [&](auto* kind) {
        const Ref<ServerObject> instance = CreateObject(healGaps);
        return dynamic_cast<decltype(kind)>(instance.get()) != nullptr;
    };
    ASSERT_EQ(DllRegisterServer(), hresult::Ok);
    EXPECT_TRUE(creates(static_cast<HealGaps*>(nullptr)));

    ASSERT_EQ(DllUnregisterServer(), hresult::Ok);
    EXPECT_THROW(CreateObject(healGaps), ComError);

    ASSERT_EQ(DllRegisterServer(), hresult::Ok);
    // Only the link from the ProgID to a class id is overwritten; the keys of both classes stay as
    // registered. The next creation must therefore read the link again instead of remembering
    // HealGaps.
    ASSERT_EQ(CurrentUserStore().SetValue(
                  QStringLiteral("Software\\Classes\\CT380DUDeveviduze.HealGaps\\CLSID"), {},
                  SettingValue::Text(QStringLiteral("{3A8F21C4-6D0E-4B7A-9C15-0E2B7D4F1A02}"))),
              settings_result::Success);
    EXPECT_TRUE(creates(static_cast<ContextMenu*>(nullptr))) << "the class the ProgID names now";

    SetCurrentUserStore(std::make_shared<InMemorySettingsStore>());
    EXPECT_THROW(CreateObject(healGaps), ComError) << "another store, without the registration";
}

TEST_F(Server, ClassObjectsCreateInstancesAndTheLiveCountDecidesUnloading)
{
    ClassFactory* factory = nullptr;
    const auto* info = FindClassByProgId(QStringLiteral("CT380DUDeveviduze.Watermark"));
    // The temporary byte array from toUtf8 lives until the end of the full expression, so the
    // pointer stays valid during the call.
    ASSERT_EQ(DllGetClassObject(info->classId.toUtf8().constData(), &factory), hresult::Ok);
    ASSERT_NE(factory, nullptr);
    // Holding the class object does not by itself keep the library loaded; a live instance or a
    // lock does.
    EXPECT_EQ(DllCanUnloadNow(), hresult::Ok);
    {
        // The inner block ends the life of the only instance, which must bring the answer back to
        // Ok.
        Ref<ServerObject> instance;
        ASSERT_EQ(factory->CreateInstance(instance), hresult::Ok);
        EXPECT_EQ(DllCanUnloadNow(), hresult::False);
    }
    EXPECT_EQ(DllCanUnloadNow(), hresult::Ok);
    // No instance is alive here, so the refusal comes from the lock alone. The lock has to be
    // paired with an unlock, or the library would go on counting as in use.
    factory->LockServer(true);
    EXPECT_EQ(DllCanUnloadNow(), hresult::False);
    factory->LockServer(false);
    EXPECT_EQ(DllCanUnloadNow(), hresult::Ok);
}

TEST_F(Server, UnknownClassesAndMissingOutputsAreRefused)
{
    ClassFactory* factory = nullptr;
    EXPECT_EQ(DllGetClassObject("{00000000-0000-0000-0000-000000000000}", &factory),
              hresult::ClassNotAvailable);
    EXPECT_EQ(factory, nullptr);
    // A null class id is answered like an unknown one.
    EXPECT_EQ(DllGetClassObject(nullptr, &factory), hresult::ClassNotAvailable);
    EXPECT_EQ(DllGetClassObject("{3A8F21C4-6D0E-4B7A-9C15-0E2B7D4F1A03}", nullptr),
              hresult::Pointer);
}

} // namespace
} // namespace ct380
