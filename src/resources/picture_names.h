// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <QStringView>

#include <array>

// Names of the library's menu pictures (bitmap_resources.h) and mouse pointers.
namespace ct380::picture {

inline constexpr QStringView Copy = u"IMG_COPY";
inline constexpr QStringView Clone = u"IMG_CLONE";
inline constexpr QStringView Cut = u"IMG_CUT";
inline constexpr QStringView Delete = u"IMG_DELETE";
inline constexpr QStringView DeleteFromWorkingGroup = u"IMG_DEL_FROM_WG";
inline constexpr QStringView BringToFront = u"IMG_BRING_TO_FRONT";
inline constexpr QStringView BringForward = u"IMG_BRING_FORWARD";
inline constexpr QStringView SendBackward = u"IMG_SEND_BACKWARD";
inline constexpr QStringView SendToBack = u"IMG_SEND_TO_BACK";

inline constexpr std::array<QStringView, 9> All{
    Copy,         Clone,        Cut,          Delete,    DeleteFromWorkingGroup,
    BringToFront, BringForward, SendBackward, SendToBack};

// The mouse pointer of a link (cursor_resources.h).
inline constexpr QStringView LinkPointer = u"CUR_LINK_HAND";

} // namespace ct380::picture
