// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "support/file_bytes.h"

#include <QFile>

#include <gtest/gtest.h>

namespace ct380::testing {

// Reads and writes whole files as raw bytes, without text translation, and turns a failed open or
// a short write into a GoogleTest failure.
QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    // ASSERT_TRUE cannot be used in a function that returns a value, so a failed open goes on and
    // returns an empty array.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

} // namespace ct380::testing
