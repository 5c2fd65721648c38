#include "commands/create_object.h"

#include "commands/server_entry_points.h"
#include "shared/settings_store.h"

namespace ct380 {
Ref<ServerObject> CreateObject(const QString& progId)
{
    SettingValue classId;
    if (CurrentUserStore().QueryValue(ProgIdKey(progId) + QStringLiteral("\\CLSID"), {}, classId) !=
            settings_result::Success ||
        classId.type != SettingType::String)
        RaiseError(error_number::CannotCreateObject);
    ClassFactory* factory = nullptr;
    if (DllGetClassObject(classId.text.toUtf8().constData(), &factory) != hresult::Ok || !factory)
        RaiseError(error_number::CannotCreateObject);
    Ref<ServerObject> instance;
    if (factory->CreateInstance(instance) != hresult::Ok || !instance)
        RaiseError(error_number::CannotCreateObject);
    return instance;
}

} // namespace ct380
