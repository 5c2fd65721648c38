// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <QIcon>
#include <QString>

namespace ct380 {

// A 16 by 16 menu picture of the library by its resource name (picture_names.h), drawn from
// vector art at whatever size and device pixel ratio it is shown. Case does not matter in the
// name, as with any resource name. Raises ComError 326 when the library has no such picture.
// The icons are made once per name and shared: the user-interface thread only.
QIcon LoadBitmapResource(const QString& name);

} // namespace ct380
