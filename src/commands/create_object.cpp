#include "commands/create_object.h"

#include "commands/server_entry_points.h"
#include "shared/settings_store.h"

namespace ct380 {
namespace {

constexpr std::int32_t CannotCreateObject = 429;

[[noreturn]] void RaiseCannotCreate()
{
    throw ComError(CannotCreateObject, QStringLiteral("ActiveX component can't create object"));
}

} // namespace

Ref<ServerObject> CreateObject(const QString& progId)
{
    SettingValue classId;
    if (CurrentUserStore().QueryValue(ProgIdKey(progId) + QStringLiteral("\\CLSID"), {}, classId) !=
            settings_result::Success ||
        classId.type != SettingType::String)
        RaiseCannotCreate();
    ClassFactory* factory = nullptr;
    if (DllGetClassObject(classId.text.toUtf8().constData(), &factory) != hresult::Ok || !factory)
        RaiseCannotCreate();
    Ref<ServerObject> instance;
    if (factory->CreateInstance(instance) != hresult::Ok || !instance)
        RaiseCannotCreate();
    return instance;
}

} // namespace ct380
