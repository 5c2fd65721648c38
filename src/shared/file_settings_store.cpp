// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "shared/file_settings_store.h"

#include "resources/string_ids.h"
#include "resources/string_table.h"
#include "shared/registry_document.h"
#include "shared/registry_tools.h"
#include <CT380DUDeveviduze/runtime/error_reporting.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <optional>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace ct380 {
namespace {

constexpr QLatin1String kLockSuffix(".lock");
constexpr QLatin1String kTemporaryInfix(".tmp-");
constexpr char kTemporaryPattern[] = "XXXXXX";
constexpr char kConfigHomeVariable[] = "XDG_CONFIG_HOME";
constexpr char kHomeVariable[] = "HOME";
constexpr QLatin1String kDefaultConfigFolder("/.config");
// Per-user settings are the user's alone.
constexpr mode_t kFolderMode = 0700;
constexpr mode_t kFileMode = 0600;
constexpr qint64 kNanosecondsPerSecond = 1000000000;
constexpr std::size_t kPasswordBufferSize = 16384;
constexpr std::size_t kReadChunk = 4096;

qint64 Nanoseconds(const timespec& time)
{
    return static_cast<qint64>(time.tv_sec) * kNanosecondsPerSecond + time.tv_nsec;
}

// Identifies one content of the file: a replaced file has a new inode, an edited one a new size
// or time.
struct FileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    qint64 modified = 0;
    qint64 changed = 0;
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

FileStamp StampOf(const struct stat& info)
{
    return {info.st_dev, info.st_ino, info.st_size, Nanoseconds(info.st_mtim),
            Nanoseconds(info.st_ctim)};
}

QString SystemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Why a step failed: the result code and the text of the report.
struct Failure {
    std::int32_t code;
    QString reason;
};

Failure FailureOf(std::int32_t code, std::int32_t reason, int error)
{
    return {code, LoadResString(reason).arg(SystemError(error))};
}

int RetryInterrupted(const std::function<int()>& call)
{
    int result = 0;
    do {
        result = call();
    } while (result < 0 && errno == EINTR);
    return result;
}

// Creates the folder and any missing folder above it, each for the user alone.
std::optional<Failure> MakeFolder(const QString& folder)
{
    const QByteArray path = QFile::encodeName(QDir::cleanPath(folder));
    struct stat info {};
    if (::stat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode))
        return std::nullopt;
    for (qsizetype end = 1; end <= path.size(); ++end) {
        if (end < path.size() && path[end] != '/')
            continue;
        if (::mkdir(path.left(end).constData(), kFolderMode) != 0 && errno != EEXIST)
            return FailureOf(settings_result::AccessDenied, res::SettingsFolderNotCreated, errno);
    }
    if (::stat(path.constData(), &info) != 0)
        return FailureOf(settings_result::AccessDenied, res::SettingsFolderNotCreated, errno);
    if (!S_ISDIR(info.st_mode))
        return FailureOf(settings_result::AccessDenied, res::SettingsFolderNotCreated, ENOTDIR);
    return std::nullopt;
}

// The lock every writer of the file takes. The kernel queues the waiters and drops the lock
// of a process that dies, so a writer neither gives up after a time nor meets a stale lock.
class WriterLock {
public:
    explicit WriterLock(const QString& path)
        : fd_(::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, kFileMode))
    {
        if (fd_ < 0 || RetryInterrupted([this] { return ::flock(fd_, LOCK_EX); }) != 0)
            error_ = errno;
    }
    ~WriterLock()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    WriterLock(const WriterLock&) = delete;
    WriterLock& operator=(const WriterLock&) = delete;

    // The system's error when the lock is not held, else 0.
    int Error() const { return error_; }

private:
    int fd_;
    int error_ = 0;
};

std::optional<Failure> WriteAll(int fd, const QByteArray& content)
{
    for (qsizetype done = 0; done < content.size();) {
        const auto written = ::write(fd, content.constData() + done,
                                     static_cast<std::size_t>(content.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return FailureOf(settings_result::WriteFault, res::SettingsNotWritten, errno);
        done += written;
    }
    if (::fsync(fd) != 0)
        return FailureOf(settings_result::WriteFault, res::SettingsNotWritten, errno);
    return std::nullopt;
}

// Temporary files of writers killed before their rename; only a writer holding the lock
// calls this, so none of them is still being written.
void RemoveLeftTemporaries(const QString& filePath)
{
    const QFileInfo file(filePath);
    QDir folder = file.dir();
    const QStringList left =
        folder.entryList({file.fileName() + kTemporaryInfix + QLatin1Char('*')}, QDir::Files);
    for (const QString& name : left)
        folder.remove(name);
}

// Written to a temporary file, synced and renamed over the old one, and the folder synced, so
// a reader never sees half a file and a written file survives a power cut.
std::optional<Failure> ReplaceFile(const QString& filePath, const QByteArray& content)
{
    RemoveLeftTemporaries(filePath);
    QByteArray temporary =
        QFile::encodeName(filePath + kTemporaryInfix) + QByteArray(kTemporaryPattern);
    // mkostemp creates the file 0600, whatever the umask.
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return FailureOf(settings_result::AccessDenied, res::SettingsNotWritten, errno);
    auto failure = WriteAll(fd, content);
    if (::close(fd) != 0 && !failure)
        failure = FailureOf(settings_result::WriteFault, res::SettingsNotWritten, errno);
    if (!failure && ::rename(temporary.constData(), QFile::encodeName(filePath).constData()) != 0)
        failure = FailureOf(settings_result::AccessDenied, res::SettingsNotWritten, errno);
    if (failure) {
        ::unlink(temporary.constData());
        return failure;
    }
    const int folder = ::open(QFile::encodeName(QFileInfo(filePath).path()).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return std::nullopt;
}

// Reads the whole file and tells what it was when opened; the system's error, or 0. Read with
// the system's own calls: every start of a host reads the file afresh.
int ReadWhole(const QByteArray& path, QByteArray& content, struct stat& info)
{
    const int fd = RetryInterrupted([&] { return ::open(path.constData(), O_RDONLY | O_CLOEXEC); });
    if (fd < 0)
        return errno;
    int error = ::fstat(fd, &info) == 0 ? 0 : errno;
    if (error == 0) {
        content.resize(static_cast<qsizetype>(info.st_size));
        qsizetype done = 0;
        // What the file grew by since it was looked at comes after.
        char more[kReadChunk];
        while (true) {
            const bool full = done == content.size();
            char* into = full ? more : content.data() + done;
            const std::size_t room =
                full ? sizeof more : static_cast<std::size_t>(content.size() - done);
            const auto got = ::read(fd, into, room);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0) {
                error = errno;
                break;
            }
            if (got == 0)
                break;
            if (full)
                content.append(more, got);
            done += got;
        }
        content.resize(done);
    }
    ::close(fd);
    return error;
}

QString UserDatabaseHome()
{
    passwd entry{};
    passwd* found = nullptr;
    std::vector<char> buffer(kPasswordBufferSize);
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found ||
        !found->pw_dir)
        return {};
    return QFile::decodeName(found->pw_dir);
}

} // namespace

class FileSettingsStore::State {
public:
    explicit State(const QString& folder)
        : folder_(folder),
          filePath_(folder.isEmpty() ? QString()
                                     : QDir(folder).filePath(QString::fromUtf16(SettingsFileName)))
    {}

    const QString& FilePath() const { return filePath_; }

    // Runs body on the content brought up to the file. Reports are made only once mutex_ is
    // released, so a reporter that shows a message holds up nobody.
    template <class Body> auto Read(Body&& body)
    {
        const auto result = [&] {
            const std::lock_guard guard(mutex_);
            Refresh();
            return body(document_.Model());
        }();
        DeliverReports();
        return result;
    }

    std::uint64_t Generation()
    {
        const std::uint64_t result = [&] {
            const std::lock_guard guard(mutex_);
            return Refresh() == settings_result::Success ? generation_ : 0;
        }();
        DeliverReports();
        return result;
    }

    std::int32_t Modify(const SettingsChange& change)
    {
        const std::int32_t result = [&] {
            const std::lock_guard guard(mutex_);
            return ModifyLocked(change);
        }();
        DeliverReports();
        return result;
    }

private:
    std::int32_t ModifyLocked(const SettingsChange& change)
    {
        if (folder_.isEmpty())
            return Fail({settings_result::AccessDenied, LoadResString(res::NoConfigurationFolder)});
        // A change that changes nothing in the file as it is read now needs neither the folder
        // nor the lock: leaving the file as it was read is leaving it alone, whoever writes
        // after. Without a file to read, the write below makes the folder or says why not.
        struct stat existing {};
        if (::stat(QFile::encodeName(filePath_).constData(), &existing) == 0 &&
            Refresh() == settings_result::Success) {
            InMemorySettingsStore changed = document_.Model();
            if (const auto result = change(changed); result != settings_result::Success)
                return result;
            if (changed == document_.Model())
                return settings_result::Success;
        }
        if (const auto failure = MakeFolder(folder_))
            return Fail(*failure);
        const WriterLock lock(filePath_ + kLockSuffix);
        if (lock.Error() != 0)
            return Fail(
                FailureOf(settings_result::AccessDenied, res::SettingsNotLocked, lock.Error()));
        // Another process may have written since the last read: change what is there now.
        if (const auto read = Refresh(); read != settings_result::Success)
            return read;
        InMemorySettingsStore changed = document_.Model();
        if (const auto result = change(changed); result != settings_result::Success)
            return result;
        if (changed == document_.Model())
            return settings_result::Success;
        struct stat info {};
        const QByteArray path = QFile::encodeName(filePath_);
        if (::stat(path.constData(), &info) == 0 && (info.st_mode & S_IWUSR) == 0)
            return Fail({settings_result::AccessDenied, LoadResString(res::SettingsFileReadOnly)});
        RegistryDocument next = document_.WithModel(changed);
        if (const auto failure = ReplaceFile(filePath_, next.Bytes()))
            return Fail(*failure);
        document_ = std::move(next);
        generation_ = NewSettingsGeneration();
        stamp_.reset();
        if (::stat(path.constData(), &info) == 0)
            stamp_ = StampOf(info);
        reportedFailure_.reset();
        return settings_result::Success;
    }

    // Brings document_ up to the file's content. Called with mutex_ held.
    std::int32_t Refresh()
    {
        if (filePath_.isEmpty())
            return settings_result::Success;
        const QByteArray path = QFile::encodeName(filePath_);
        struct stat info {};
        if (::stat(path.constData(), &info) != 0 && errno == ENOENT) {
            if (stamp_ || !(document_.Model() == InMemorySettingsStore()))
                generation_ = NewSettingsGeneration();
            document_ = {};
            stamp_.reset();
            return settings_result::Success;
        }
        if (stamp_ == StampOf(info))
            return settings_result::Success;
        QByteArray content;
        if (const int error = ReadWhole(path, content, info); error != 0) {
            // What was read before stays, but the next call reads again.
            stamp_.reset();
            return Fail(
                FailureOf(settings_result::AccessDenied, res::SettingsFileUnreadable, error));
        }
        document_ = RegistryDocument::Read(content);
        generation_ = NewSettingsGeneration();
        stamp_ = StampOf(info);
        NoteProblems();
        return settings_result::Success;
    }

    // Queues one report of the lines that cannot be read and were not reported before.
    void NoteProblems()
    {
        QString text;
        for (const RegistryProblem& problem : document_.Problems()) {
            const QString seen = QString::number(problem.problem) + QLatin1Char(':') + problem.text;
            if (reportedLines_.contains(seen))
                continue;
            reportedLines_.insert(seen);
            text += QLatin1Char('\n') + LoadResString(res::SettingsLineProblem)
                                            .arg(problem.line)
                                            .arg(LoadResString(problem.problem));
        }
        if (!text.isEmpty())
            pending_.emplace_back(settings_result::BadDatabase,
                                  LoadResString(res::SettingsLinesKept).arg(filePath_) + text);
    }

    // Queues the report of a failure unless it was the last one reported, and answers its code.
    std::int32_t Fail(const Failure& failure)
    {
        // Without a folder there is no file to name; the reason says which folder is missing.
        const QString text =
            filePath_.isEmpty()
                ? LoadResString(res::SettingsNotSavedNowhere).arg(failure.reason)
                : LoadResString(res::SettingsNotSaved).arg(filePath_, failure.reason);
        if (reportedFailure_ != text) {
            reportedFailure_ = text;
            pending_.emplace_back(failure.code, text);
        }
        return failure.code;
    }

    void DeliverReports()
    {
        std::vector<ComError> reports;
        {
            const std::lock_guard guard(mutex_);
            reports.swap(pending_);
        }
        for (const ComError& report : reports)
            ReportError(report, QString::fromUtf16(RegistryToolsModule));
    }

    const QString folder_;
    const QString filePath_;
    std::mutex mutex_;
    RegistryDocument document_;
    // The content document_ holds; empty when there was no file or it must be read again.
    std::optional<FileStamp> stamp_;
    // Changes with what document_ holds.
    std::uint64_t generation_ = NewSettingsGeneration();
    // Lines reported already, so a line that stays is reported once.
    QSet<QString> reportedLines_;
    // The failure last reported, until a write succeeds.
    std::optional<QString> reportedFailure_;
    std::vector<ComError> pending_;
};

FileSettingsStore::FileSettingsStore(const QString& folder) : d_(std::make_unique<State>(folder)) {}

FileSettingsStore::~FileSettingsStore() = default;

QString FileSettingsStore::DefaultFolder()
{
    // A relative XDG_CONFIG_HOME is ignored, as the XDG rules say; so is a relative HOME,
    // which would put the settings wherever the process happens to run.
    QString config = qEnvironmentVariable(kConfigHomeVariable);
    if (!QDir::isAbsolutePath(config)) {
        QString home = qEnvironmentVariable(kHomeVariable);
        if (!QDir::isAbsolutePath(home))
            home = UserDatabaseHome();
        if (!QDir::isAbsolutePath(home))
            return {};
        config = home + kDefaultConfigFolder;
    }
    return QDir::cleanPath(config + QLatin1Char('/') + QString::fromUtf16(VendorFolderName));
}

const QString& FileSettingsStore::FilePath() const
{
    return d_->FilePath();
}

std::int32_t FileSettingsStore::CreateKey(const QString& path)
{
    if (!IsStorableKeyPath(path))
        return settings_result::InvalidParameter;
    return Batch([&](SettingsStore& store) { return store.CreateKey(path); });
}

std::int32_t FileSettingsStore::DeleteKey(const QString& path)
{
    return Batch([&](SettingsStore& store) { return store.DeleteKey(path); });
}

bool FileSettingsStore::KeyExists(const QString& path) const
{
    return d_->Read([&](const SettingsStore& store) { return store.KeyExists(path); });
}

QStringList FileSettingsStore::SubKeys(const QString& path) const
{
    return d_->Read([&](const SettingsStore& store) { return store.SubKeys(path); });
}

QStringList FileSettingsStore::ValueNames(const QString& path) const
{
    return d_->Read([&](const SettingsStore& store) { return store.ValueNames(path); });
}

std::int32_t FileSettingsStore::SetValue(const QString& path, const QString& name,
                                         const SettingValue& value)
{
    // Refused before the folder or the lock is touched.
    if (!IsStorableKeyPath(path) || !IsStorableName(name))
        return settings_result::InvalidParameter;
    return Batch([&](SettingsStore& store) { return store.SetValue(path, name, value); });
}

std::int32_t FileSettingsStore::QueryValue(const QString& path, const QString& name,
                                           SettingValue& value) const
{
    return d_->Read(
        [&](const SettingsStore& store) { return store.QueryValue(path, name, value); });
}

std::int32_t FileSettingsStore::DeleteValue(const QString& path, const QString& name)
{
    return Batch([&](SettingsStore& store) { return store.DeleteValue(path, name); });
}

std::int32_t FileSettingsStore::Batch(const SettingsChange& change)
{
    return d_->Modify(change);
}

std::uint64_t FileSettingsStore::Generation() const
{
    return d_->Generation();
}

} // namespace ct380
