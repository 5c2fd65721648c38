// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "watermark/watermark_interface.h"

#include <array>

namespace ct380 {

std::span<const InterfaceMember> WatermarkInterfaceMembers()
{
    // Must be static: the returned span owns nothing and would dangle if the array ended with the
    // call. The array size has to follow the number of entries.
    static const std::array<InterfaceMember, 4> members{{
        {QStringLiteral("AddWatermark"), MemberKind::Method,
         QStringLiteral("Adds a background Watermark to the provided Sheet. Returns 0 for "
                        "success, error number for failure.")},
        {QStringLiteral("ClearWatermark"), MemberKind::Method,
         QStringLiteral("Removes a background Watermark from the provided Sheet.")},
        {QStringLiteral("CurrentWatermark"), MemberKind::ReadOnlyProperty,
         QStringLiteral("Returns the full path and file name of the current background "
                        "Watermark.")},
        // The doubled blank is the type library's own text.
        {QStringLiteral("Visible"), MemberKind::ReadWriteProperty,
         QStringLiteral("Returns or sets whether the watermark  is visible for the provided "
                        "sheet.")},
    }};
    return members;
}

} // namespace ct380
