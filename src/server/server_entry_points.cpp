// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include <CT380DUDeveviduze/commands/server_entry_points.h>

#include "commands/spare_forms.h"
#include "resources/translations.h"
#include "runtime/library_path.h"
#include "server/class_registry.h"
#include <CT380DUDeveviduze/runtime/error_reporting.h>
#include <CT380DUDeveviduze/shared/settings_store.h>

namespace ct380 {
namespace {

// Any refused call of a registration stops its batch, which then keeps none of its calls.
constexpr std::int32_t RegistrationRefused = settings_result::InvalidParameter;

// Only the exact Success code counts, so any other result, whatever its sign, is taken as a
// refusal.
bool Succeeded(std::int32_t result)
{
    return result == settings_result::Success;
}

// Writes the keys that lead from ProgID to class id and back, then the library path, threading
// model, type library and version. A false result makes the caller give up the whole batch, so
// entries written before the refusal are not kept.
bool RegisterClass(SettingsStore& store, const ClassInfo& info, const QString& library)
{
    const QString progId = info.ProgId();
    const QString classKey = ClassIdKey(info.classId);
    const QString typeLibrary = QString::fromUtf16(TypeLibraryId);
    // The && chain stops at the first refused write, and no later SetValue is tried.
    return Succeeded(store.SetValue(ProgIdKey(progId), {}, SettingValue::Text(info.className))) &&
           Succeeded(store.SetValue(ProgIdKey(progId) + QStringLiteral("\\CLSID"), {},
                                    SettingValue::Text(info.classId))) &&
           Succeeded(store.SetValue(classKey, {}, SettingValue::Text(progId))) &&
           Succeeded(store.SetValue(classKey + QStringLiteral("\\ProgID"), {},
                                    SettingValue::Text(progId))) &&
           Succeeded(store.SetValue(classKey + QStringLiteral("\\InprocServer32"), {},
                                    SettingValue::Text(library))) &&
           Succeeded(store.SetValue(classKey + QStringLiteral("\\InprocServer32"),
                                    QStringLiteral("ThreadingModel"),
                                    SettingValue::Text(QStringLiteral("Apartment")))) &&
           Succeeded(store.SetValue(classKey + QStringLiteral("\\TypeLib"), {},
                                    SettingValue::Text(typeLibrary))) &&
           Succeeded(store.SetValue(classKey + QStringLiteral("\\Version"), {},
                                    SettingValue::Text(QString::fromUtf16(TypeLibraryVersion))));
}

// Leaves out the version: registration adds "\1.0" below this key, while unregistration deletes
// from this key itself.
QString TypeLibraryKey()
{
    return ClassesKey() + QStringLiteral("\\TypeLib\\") + QString::fromUtf16(TypeLibraryId);
}

} // namespace

QString ClassesKey()
{
    return QStringLiteral("Software\\Classes");
}

// ProgIDs sit directly under the classes key, whereas class ids have their own CLSID branch.
// Registration and unregistration both build their paths with these helpers, so a changed layout
// stays the same for both.
QString ProgIdKey(const QString& progId)
{
    return ClassesKey() + QLatin1Char('\\') + progId;
}

// The id is appended unchanged, so it must already have the form the key is to have.
QString ClassIdKey(const QString& classId)
{
    return ClassesKey() + QStringLiteral("\\CLSID\\") + classId;
}

} // namespace ct380

using namespace ct380;

// Gathers the paths first, then writes the type library and every class in one batch. Exceptions
// are turned into a result code, because none may cross this entry point to its caller.
std::int32_t DllRegisterServer()
{
    try {
        const QString library = LibraryPath();
        const QString typeLibrary =
            TypeLibraryKey() + QLatin1Char('\\') + QString::fromUtf16(TypeLibraryVersion);
        // One batch: the file store locks, reads and writes its file once, and not at all
        // when the classes are registered already.
        const auto registered = CurrentUserStore().Batch([&](SettingsStore& store) {
            // The library path goes below the version, at
            // Software\Classes\TypeLib\{id}\1.0\0\linux64, and is the same path each class gets
            // under InprocServer32.
            if (!Succeeded(store.SetValue(typeLibrary, {},
                                          SettingValue::Text(QString::fromUtf16(ProjectName)))) ||
                !Succeeded(store.SetValue(typeLibrary + QStringLiteral("\\0\\linux64"), {},
                                          SettingValue::Text(library))))
                return RegistrationRefused;
            for (const auto& info : RegisteredClasses()) {
                if (!RegisterClass(store, info, library))
                    return RegistrationRefused;
                // The help string is optional: a class with an empty one gets no HelpString value
                // and still counts as registered.
                if (!info.helpString.isEmpty() &&
                    !Succeeded(store.SetValue(ClassIdKey(info.classId),
                                              QStringLiteral("HelpString"),
                                              SettingValue::Text(info.helpString))))
                    return RegistrationRefused;
            }
            return settings_result::Success;
        });
        return Succeeded(registered) ? hresult::Ok : hresult::RegisterClassFailed;
    } catch (...) {
        return hresult::RegisterClassFailed;
    }
}

// Deletes the two keys of each class in the table, then the type library key. The paths come from
// the current table, so a class dropped from it, or given another ProgID or id, is no longer found
// here.
std::int32_t DllUnregisterServer()
{
    try {
        // A key that is not there is unregistered already; any other refusal stops the batch,
        // which then keeps none of its deletions, and is answered as a failure.
        const auto removed = [](SettingsStore& store, const QString& key) {
            const std::int32_t result = store.DeleteKey(key);
            return Succeeded(result) || result == settings_result::FileNotFound;
        };
        const auto unregistered = CurrentUserStore().Batch([&](SettingsStore& store) {
            for (const auto& info : RegisteredClasses())
                if (!removed(store, ProgIdKey(info.ProgId())) ||
                    !removed(store, ClassIdKey(info.classId)))
                    return RegistrationRefused;
            return removed(store, TypeLibraryKey()) ? settings_result::Success
                                                    : RegistrationRefused;
        });
        // A refusal by the store gives RegisterClassFailed, while an exception gives Fail, so the
        // two can be told apart here but not in DllRegisterServer.
        return Succeeded(unregistered) ? hresult::Ok : hresult::RegisterClassFailed;
    } catch (...) {
        return hresult::Fail;
    }
}

// Looks the class up in the table and hands out its one class object. The pointer is taken with
// get(), so the table's shared_ptr still owns the object and repeated requests for a class get the
// same one.
std::int32_t DllGetClassObject(const char* classId, ClassFactory** out)
{
    // This check comes first since the next line writes through out; from then on every failure
    // leaves the caller with null.
    if (!out)
        return hresult::Pointer;
    *out = nullptr;
    if (!classId)
        return hresult::ClassNotAvailable;
    // The translation is installed before the lookup, so it happens for an unknown id too, and an
    // exception from it gives Fail.
    try {
        // Every command is started by this road, so its forms speak the user's language.
        InstallDefaultLibraryTranslation();
        const ClassInfo* info = FindClassById(QString::fromUtf8(classId));
        if (!info)
            return hresult::ClassNotAvailable;
        *out = info->classObject.get();
        return hresult::Ok;
    } catch (...) {
        return hresult::Fail;
    }
}

std::int32_t DllCanUnloadNow()
{
    // Either count alone keeps the library loaded: with no live instance but one server lock the
    // answer is still False, and the spare forms are left alone.
    if (ServerObject::LiveInstances() != 0 || ClassObject::ServerLocks() != 0)
        return hresult::False;
    // Nothing the library keeps for the next start may outlive it.
    ReleaseSpareForms();
    return hresult::Ok;
}
