// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <CT380DUDeveviduze/ct380_export.h>

#include <QString>

namespace ct380 {

/// Opens the test form modally on the running host's active sheet, with samplePath in its file
/// name box when one is given. False when there is no running host to attach to: the user is
/// told so and the form does not open.
CT380_EXPORT bool ShowWatermarkTestForm(const QString& samplePath = {}) noexcept;

} // namespace ct380
