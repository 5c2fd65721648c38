// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "shared/file_settings_store.h"
#include "support/file_bytes.h"
#include "support/qt_printers.h"
#include "support/report_recorder.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <memory>
#include <optional>
#include <ostream>
#include <vector>

namespace ct380::testing {

// text as regedit writes a file: UTF-16LE after a byte order mark.
inline QByteArray Utf16File(const QString& text)
{
    QByteArray bytes("\xff\xfe", 2);
    for (const QChar c : text)
        bytes.append(static_cast<char>(c.unicode() & 0xff))
            .append(static_cast<char>(c.unicode() >> 8));
    return bytes;
}

// A settings folder of the test's own, removed afterwards, and the process's error reporter
// replaced by one that keeps what the store reports.
class SettingsFolder {
public:
    SettingsFolder() = default;
    SettingsFolder(const SettingsFolder&) = delete;
    SettingsFolder& operator=(const SettingsFolder&) = delete;

    QString Path() const { return dir_.path(); }
    QString FilePath() const { return dir_.filePath(QString::fromUtf16(SettingsFileName)); }
    std::shared_ptr<FileSettingsStore> OpenStore() const
    {
        return std::make_shared<FileSettingsStore>(Path());
    }

    QByteArray FileContent() const
    {
        QFile file(FilePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void WriteFile(const QByteArray& content) const { WriteBytes(FilePath(), content); }
    // Changes whenever the file is replaced, as every write of the store does.
    std::optional<ino_t> FileInode() const
    {
        struct stat info {};
        if (::stat(QFile::encodeName(FilePath()).constData(), &info) != 0)
            return std::nullopt;
        return info.st_ino;
    }
    // Permission bits, as the system keeps them.
    static std::optional<mode_t> ModeOf(const QString& path)
    {
        struct stat info {};
        if (::stat(QFile::encodeName(path).constData(), &info) != 0)
            return std::nullopt;
        return info.st_mode & 07777;
    }

    const std::vector<sim::ErrorReport>& Reports() const { return recorder_.Reports(); }

private:
    QTemporaryDir dir_;
    ReportRecorder recorder_;
};

} // namespace ct380::testing
