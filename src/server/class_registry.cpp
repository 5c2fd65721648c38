#include "server/class_registry.h"

#include "server/command_classes.h"
#include "watermark/watermark.h"

#include <array>

namespace ct380 {
namespace {

template <class T> Ref<ServerObject> Create()
{
    return MakeRef<T>();
}

const std::array<ClassInfo, 6>& Classes()
{
    static const std::array<ClassInfo, 6> classes{{
        {QStringLiteral("CategoryVisibility"), QStringLiteral("_CategoryVisibility"),
         QStringLiteral("{3A8F21C4-6D0E-4B7A-9C15-0E2B7D4F1A01}"),
         QStringLiteral("Displays the Categories dialog box for enabling or disabling the display "
                        "of selected categories.\\nCatagories"),
         &Create<CategoryVisibility>},
        {QStringLiteral("ContextMenu"), QStringLiteral("_ContextMenu"),
         QStringLiteral("{3A8F21C4-6D0E-4B7A-9C15-0E2B7D4F1A02}"), QString(), &Create<ContextMenu>},
        {QStringLiteral("HealGaps"), QStringLiteral("_HealGaps"),
         QStringLiteral("{3A8F21C4-6D0E-4B7A-9C15-0E2B7D4F1A03}"), QString(), &Create<HealGaps>},
        {QStringLiteral("Properties"), QStringLiteral("_Properties"),
         QStringLiteral("{3A8F21C4-6D0E-4B7A-9C15-0E2B7D4F1A04}"), QString(), &Create<Properties>},
        {QStringLiteral("DocProperties"), QStringLiteral("_DocProperties"),
         QStringLiteral("{3A8F21C4-6D0E-4B7A-9C15-0E2B7D4F1A05}"), QString(),
         &Create<DocProperties>},
        {QStringLiteral("Watermark"), QStringLiteral("_Watermark"),
         QStringLiteral("{3A8F21C4-6D0E-4B7A-9C15-0E2B7D4F1A06}"),
         QStringLiteral("Provides Watermark functionality.\\nWatermark"), &Create<Watermark>},
    }};
    return classes;
}

} // namespace

QString ClassInfo::ProgId() const
{
    return QString::fromUtf16(ProjectName) + QLatin1Char('.') + className;
}

std::span<const ClassInfo> RegisteredClasses()
{
    return Classes();
}

const ClassInfo* FindClassByProgId(const QString& progId)
{
    for (const auto& info : Classes())
        if (info.ProgId().compare(progId, Qt::CaseInsensitive) == 0)
            return &info;
    return nullptr;
}

const ClassInfo* FindClassById(const QString& classId)
{
    for (const auto& info : Classes())
        if (info.classId.compare(classId, Qt::CaseInsensitive) == 0)
            return &info;
    return nullptr;
}

} // namespace ct380
