// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <QString>

#include <span>

namespace ct380 {

// How a member of a dispatch interface is reached.
enum class MemberKind { Method, ReadOnlyProperty, ReadWriteProperty };

// One member of the _Watermark interface as the type library describes it.
struct InterfaceMember {
    QString name;
    MemberKind kind;
    QString helpString;
};

// The members of the _Watermark interface, in the type library's order.
std::span<const InterfaceMember> WatermarkInterfaceMembers();

} // namespace ct380
