// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "server/class_registry.h"

#include "server/command_classes.h"
#include "watermark/watermark.h"

#include <vector>

namespace ct380 {
namespace {

// Describes the library's classes in one table and finds them by program id or class id. Each row
// pairs a class's names and id with a class object whose creator makes that type. The table is
// built on first use and never changes afterwards, so the spans and pointers handed out stay valid
// until the process exits.
template <class T>
ClassInfo Entry(const QString& name, const QString& classId, const QString& helpString = {})
{
    // "HealGaps" also gets the name "_HealGaps". The class object is made with the row, but an
    // instance only when its creator runs.
    return {name, QLatin1Char('_') + name, classId, helpString,
            std::make_shared<ClassObject>([] { return Ref<ServerObject>(MakeRef<T>()); })};
}

// The one table of the library's classes; a class added here is registered, found and
// created with nothing else to keep in step.
const std::vector<ClassInfo>& Classes()
{
    // The doubled backslash in the help strings leaves a literal backslash and "n" in the text,
    // not a line break.
    static const std::vector<ClassInfo> classes{
        Entry<CategoryVisibility>(
            QStringLiteral("CategoryVisibility"),
            QStringLiteral("{3A8F21C4-6D0E-4B7A-9C15-0E2B7D4F1A01}"),
            QStringLiteral("Displays the Categories dialog box for enabling or disabling the "
                           "display of selected categories.\\nCatagories")),
        Entry<ContextMenu>(QStringLiteral("ContextMenu"),
                           QStringLiteral("{3A8F21C4-6D0E-4B7A-9C15-0E2B7D4F1A02}")),
        Entry<HealGaps>(QStringLiteral("HealGaps"),
                        QStringLiteral("{3A8F21C4-6D0E-4B7A-9C15-0E2B7D4F1A03}")),
        Entry<Properties>(QStringLiteral("Properties"),
                          QStringLiteral("{3A8F21C4-6D0E-4B7A-9C15-0E2B7D4F1A04}")),
        Entry<DocProperties>(QStringLiteral("DocProperties"),
                             QStringLiteral("{3A8F21C4-6D0E-4B7A-9C15-0E2B7D4F1A05}")),
        Entry<Watermark>(QStringLiteral("Watermark"),
                         QStringLiteral("{3A8F21C4-6D0E-4B7A-9C15-0E2B7D4F1A06}"),
                         QStringLiteral("Provides Watermark functionality.\\nWatermark")),
    };
    return classes;
}

} // namespace

QString ClassInfo::ProgId() const
{
    // The id is put together on each call: a project name "P" and the class "HealGaps" give
    // "P.HealGaps".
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
    // Ids are compared as text, braces included, so one written without braces finds nothing,
    // while the case of the hex digits does not matter.
    for (const auto& info : Classes())
        if (info.classId.compare(classId, Qt::CaseInsensitive) == 0)
            return &info;
    return nullptr;
}

} // namespace ct380
