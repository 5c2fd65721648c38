// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <QByteArray>
#include <QString>

namespace ct380::testing {

// A file's whole content; the test fails when it cannot be read.
QByteArray ReadBytes(const QString& path);
// Makes the file hold exactly bytes; the test fails when it cannot be written.
void WriteBytes(const QString& path, const QByteArray& bytes);

} // namespace ct380::testing
