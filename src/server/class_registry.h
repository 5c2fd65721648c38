// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include "server/class_object.h"
#include <CT380DUDeveviduze/host/ref.h>
#include <CT380DUDeveviduze/runtime/project_name.h>

#include <QString>

#include <memory>
#include <span>

namespace ct380 {

inline constexpr char16_t TypeLibraryVersion[] = u"1.0";
// The type library's fixed identifier.
inline constexpr char16_t TypeLibraryId[] = u"{6C1F3A52-8E0B-4D47-9A36-2F5D7C41B380}";

// One creatable class of the library, with the class object that creates its instances.
struct ClassInfo {
    QString className;
    QString interfaceName;
    QString classId;
    QString helpString;
    // Lives as long as the table: one class object per class, handed out again and again.
    std::shared_ptr<ClassObject> classObject;

    QString ProgId() const;
};

std::span<const ClassInfo> RegisteredClasses();
const ClassInfo* FindClassByProgId(const QString& progId);
const ClassInfo* FindClassById(const QString& classId);

} // namespace ct380
