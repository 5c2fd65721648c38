// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <CT380DUDeveviduze/ct380_export.h>

#include <QString>

#include <cstdint>

namespace ct380 {

/// Shows a message box the library's way, modal over the active window, and returns the
/// button chosen. style is made of msg_box flags and the result is a msg_box_result value
/// (msg_box_style.h); an empty title is the library's name. In a process whose message boxes
/// are scripted (the library's tests), the script answers.
CT380_EXPORT int MsgBox(const QString& prompt, std::int32_t style, const QString& title = {});

} // namespace ct380
