// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <QByteArray>
#include <QString>

namespace ct380 {

// The vector art of one of the library's pictures: `folder` is the resource prefix
// (":/pictures/"), `name` the picture's name, in any case. Raises ComError 326 when the library
// has no such picture.
QByteArray ReadPictureResource(const QString& folder, const QString& name);

// ComError 326 for a picture the library does not have, or whose art does not draw.
[[noreturn]] void RaiseNoSuchPicture(const QString& name);

} // namespace ct380
