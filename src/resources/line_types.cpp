// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "resources/line_types.h"

namespace ct380 {

const std::vector<LineType>& LineTypes()
{
    // The lengths are those of the engine's standard dash patterns of the same names, so
    // each picture shows what the pattern draws.
    static const std::vector<LineType> types{
        {QStringLiteral("Continuous"), {}, 0.0},
        {QStringLiteral("Dash"), {6.0, 3.0}, 0.0},
        {QStringLiteral("Chain"), {12.0, 3.0, 3.0, 3.0}, 0.0},
        {QStringLiteral("Centered Chain"), {20.0, 3.0, 6.0, 3.0}, 0.0},
        {QStringLiteral("Double Chain"), {12.0, 3.0, 3.0, 3.0, 3.0, 3.0}, 0.0},
        {QStringLiteral("Dot"), {0.5, 2.0}, 0.0},
        {QStringLiteral("Dash Dot"), {6.0, 3.0, 0.5, 3.0}, 0.0},
        {QStringLiteral("Dash Dash Dot"), {6.0, 3.0, 6.0, 3.0, 0.5, 3.0}, 0.0},
        {QStringLiteral("Dash Dot Dot"), {6.0, 3.0, 0.5, 3.0, 0.5, 3.0}, 0.0},
        {QStringLiteral("End Gap"), {}, 2.0},
    };
    return types;
}

} // namespace ct380
