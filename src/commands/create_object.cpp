// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include <CT380DUDeveviduze/commands/create_object.h>

#include <CT380DUDeveviduze/commands/server_entry_points.h>
#include <CT380DUDeveviduze/shared/settings_store.h>

#include <QByteArray>
#include <QHash>

#include <mutex>

namespace ct380 {
namespace {

// The class ids registered for the ProgIDs asked for, kept while the store keeps its
// generation.
struct RegisteredClassIds {
    std::mutex mutex;
    std::uint64_t generation = 0;
    QHash<QString, QByteArray> byProgId;
};

// UTF-8, as the class object's entry point takes it; empty when progId is not registered.
QByteArray RegisteredClassId(const QString& progId)
{
    static RegisteredClassIds registered;
    const std::uint64_t generation = CurrentUserStore().Generation();
    const std::lock_guard lock(registered.mutex);
    if (generation == 0 || generation != registered.generation) {
        registered.byProgId.clear();
        registered.generation = generation;
    }
    if (const auto found = registered.byProgId.constFind(progId);
        found != registered.byProgId.constEnd())
        return *found;
    SettingValue classId;
    if (CurrentUserStore().QueryValue(ProgIdKey(progId) + QStringLiteral("\\CLSID"), {}, classId) !=
            settings_result::Success ||
        classId.type != SettingType::String)
        return {};
    QByteArray text = classId.text.toUtf8();
    if (generation != 0)
        registered.byProgId.insert(progId, text);
    return text;
}

} // namespace

Ref<ServerObject> CreateObject(const QString& progId)
{
    const QByteArray classId = RegisteredClassId(progId);
    if (classId.isEmpty())
        RaiseError(error_number::CannotCreateObject);
    ClassFactory* factory = nullptr;
    if (DllGetClassObject(classId.constData(), &factory) != hresult::Ok || !factory)
        RaiseError(error_number::CannotCreateObject);
    Ref<ServerObject> instance;
    if (factory->CreateInstance(instance) != hresult::Ok || !instance)
        RaiseError(error_number::CannotCreateObject);
    return instance;
}

} // namespace ct380
