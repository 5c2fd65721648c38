// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include <CT380DUDeveviduze/commands/create_object.h>

#include <CT380DUDeveviduze/commands/server_entry_points.h>
#include <CT380DUDeveviduze/shared/settings_store.h>

#include <QByteArray>

namespace ct380 {
namespace {

// UTF-8, as the class object's entry point takes it; empty when progId is not registered.
QByteArray RegisteredClassId(const QString& progId)
{
    SettingValue classId;
    if (CurrentUserStore().QueryValue(ProgIdKey(progId) + QStringLiteral("\\CLSID"), {}, classId) !=
            settings_result::Success ||
        classId.type != SettingType::String)
        return {};
    return classId.text.toUtf8();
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
