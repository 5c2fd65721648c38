// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <QString>

namespace ct380 {

// Whether a watermark's path names a file of this machine that the frame should link: a drive
// letter ("C:..."), a network path ("\\server\..."), or a path that is absolute on this
// platform. Web and file-transfer addresses ("http...", "ftp...") and relative paths are kept
// as the watermark's name only.
bool IsLinkableWatermarkPath(const QString& path);

} // namespace ct380
