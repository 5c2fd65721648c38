// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <QCursor>
#include <QString>

namespace ct380 {

// One of the library's own mouse pointers by its resource name (picture_names.h), drawn from
// vector art at the device pixel ratio given, so it is crisp on the screen it is shown on. The
// hot spot, in device-independent pixels, is where the picture points. Case does not matter in
// the name. Raises ComError 326 when the library has no such pointer.
QCursor LoadCursorResource(const QString& name, qreal devicePixelRatio);

} // namespace ct380
