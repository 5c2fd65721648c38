// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause
#include "pfd-host/picture_file.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace ct380::pfd {
namespace {

// Closes the descriptor however the read ends.
class Descriptor {
public:
    explicit Descriptor(int fd) noexcept : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const noexcept { return fd_; }

private:
    int fd_;
};

QString SystemReason()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

PictureFile ReadPictureFile(const QString& path, qint64 limit)
{
    // Checked on the open descriptor, not the name: the name may be swapped for a pipe between
    // a look at it and the open, and opening a pipe without O_NONBLOCK waits for a writer.
    const Descriptor file(
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0)
        return {{}, SystemReason()};
    struct stat facts {};
    if (::fstat(file.get(), &facts) != 0)
        return {{}, SystemReason()};
    if (!S_ISREG(facts.st_mode))
        return {{}, QCoreApplication::translate("PictureFile", "it is not a regular file")};
    if (facts.st_size > limit)
        return {{},
                QCoreApplication::translate("PictureFile", "it is larger than %1 MiB")
                    .arg(limit / (1024 * 1024))};
    // One byte more than the size: a file that grew since is refused, not read on and on.
    QByteArray bytes(qsizetype(facts.st_size) + 1, Qt::Uninitialized);
    qsizetype got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(file.get(), bytes.data() + got, size_t(bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return {{}, SystemReason()};
        if (n == 0)
            break;
        got += n;
    }
    if (got > facts.st_size)
        return {{}, QCoreApplication::translate("PictureFile", "it changed while it was read")};
    bytes.truncate(got);
    QImage image = QImage::fromData(bytes);
    if (image.isNull())
        return {{},
                QCoreApplication::translate("PictureFile",
                                            "it is not a picture in a format this program reads")};
    return {std::move(image), {}};
}

} // namespace ct380::pfd
