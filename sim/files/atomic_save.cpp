// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "sim/files/atomic_save.h"

#include "sim/files/diagram_file_errors.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ct380::sim {
namespace {

constexpr const char* TemporaryInfix = ".saving-";
constexpr int RandomLength = 6;
constexpr int NameAttempts = 100;
constexpr mode_t NewFileMode = 0666;
constexpr mode_t PermissionBits = 07777;

[[noreturn]] void RaiseWriteError(const QString& path, int error)
{
    RaiseFileError(error_number::PathFileAccess,
                   QStringLiteral("The diagram file \"%1\" cannot be written: %2")
                       .arg(QDir::toNativeSeparators(path), qt_error_string(error)));
}

// A descriptor that is closed when it goes.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const noexcept { return fd_; }
    // Closes now, for the error a close may report (a write the system had deferred).
    int Close()
    {
        const int result = ::close(fd_);
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

QString RandomSuffix()
{
    static constexpr char Letters[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString suffix;
    for (int i = 0; i < RandomLength; ++i)
        suffix += QLatin1Char(
            Letters[QRandomGenerator::global()->bounded(static_cast<int>(sizeof(Letters) - 1))]);
    return suffix;
}

bool IsRandomSuffix(std::string_view text)
{
    return text.size() == RandomLength && std::ranges::all_of(text, [](char c) {
               return std::isalnum(static_cast<unsigned char>(c)) != 0;
           });
}

// Temporaries of this file that a save killed before its rename left; no other save of the
// folder is running while the caller holds its lock.
void RemoveLeftTemporaries(int folderFd, const QByteArray& name)
{
    const std::string prefix = (name + TemporaryInfix).toStdString();
    const int listed = ::dup(folderFd);
    DIR* folder = listed < 0 ? nullptr : ::fdopendir(listed);
    if (!folder) {
        if (listed >= 0)
            ::close(listed);
        return;
    }
    while (const dirent* entry = ::readdir(folder)) {
        const std::string_view entryName(entry->d_name);
        if (entryName.starts_with(prefix) && IsRandomSuffix(entryName.substr(prefix.size())))
            ::unlinkat(folderFd, entry->d_name, 0);
    }
    ::closedir(folder);
}

bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Ends a source whose part could not be written; the error it carries is raised once the
// temporary is gone.
struct PartNotWritten {
    int error;
};

// Writes the temporary whole and on disk; returns 0 or the error.
int WriteTemporary(int fd, const ByteSource& source, const QByteArray& target)
{
    struct stat existing {};
    if (::stat(target.constData(), &existing) == 0 &&
        ::fchmod(fd, existing.st_mode & PermissionBits) != 0)
        return errno;
    try {
        source([fd](std::string_view part) {
            if (!WriteAll(fd, part))
                throw PartNotWritten{errno == 0 ? EIO : errno};
        });
    } catch (const PartNotWritten& stopped) {
        return stopped.error;
    }
    if (::fdatasync(fd) != 0)
        return errno;
    return 0;
}

} // namespace

void SaveAtomically(const QString& path, const ByteSource& source)
{
    const QFileInfo link(path);
    const QFileInfo file(link.isSymLink() ? link.symLinkTarget() : link.absoluteFilePath());
    const QDir folder = file.absoluteDir();
    const QByteArray target = QFile::encodeName(file.absoluteFilePath());

    Descriptor folderFd(::open(QFile::encodeName(folder.absolutePath()).constData(),
                               O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folderFd.Get() < 0)
        RaiseWriteError(path, errno);
    // A folder whose file system cannot lock saves without taking turns, and leaves the
    // temporaries where they are: another save may still be writing one.
    const bool locked = ::flock(folderFd.Get(), LOCK_EX) == 0;
    if (locked)
        RemoveLeftTemporaries(folderFd.Get(), QFile::encodeName(file.fileName()));

    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; attempt < NameAttempts && fd < 0; ++attempt) {
        temporary = target + TemporaryInfix + RandomSuffix().toLatin1();
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, NewFileMode);
        if (fd < 0 && errno != EEXIST)
            RaiseWriteError(path, errno);
    }
    if (fd < 0)
        RaiseWriteError(path, EEXIST);
    Descriptor temporaryFd(fd);
    int error = 0;
    try {
        error = WriteTemporary(temporaryFd.Get(), source, target);
    } catch (...) {
        ::unlink(temporary.constData());
        throw;
    }
    if (error == 0 && temporaryFd.Close() != 0)
        error = errno;
    if (error == 0 && ::rename(temporary.constData(), target.constData()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temporary.constData());
        RaiseWriteError(path, error);
    }
    // The rename is only lasting once the folder is on disk; file systems that cannot sync a
    // folder say so with EINVAL and keep it anyway.
    if (::fsync(folderFd.Get()) != 0 && errno != EINVAL)
        RaiseWriteError(path, errno);
}

} // namespace ct380::sim
