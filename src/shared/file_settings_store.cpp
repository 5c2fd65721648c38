#include "shared/file_settings_store.h"

#include "commands/error_reporting.h"
#include "shared/registry_file_format.h"
#include "shared/registry_tools.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace ct380 {
namespace {

// Long enough for another process's write to finish, short enough not to hang the host when
// the lock cannot be had.
constexpr int kLockTimeoutMs = 10000;
constexpr QLatin1String kLockSuffix(".lock");
constexpr QLatin1String kAsideSuffix(".corrupt-");
constexpr QLatin1String kAsideTimeFormat("yyyyMMdd-HHmmss");
constexpr qint64 kNanosecondsPerSecond = 1000000000;
constexpr int kFirstAsideCounter = 2;

qint64 Nanoseconds(const timespec& time)
{
    return static_cast<qint64>(time.tv_sec) * kNanosecondsPerSecond + time.tv_nsec;
}

std::int32_t LockFailure(const QLockFile& lock)
{
    return lock.error() == QLockFile::PermissionError ? settings_result::AccessDenied
                                                      : settings_result::LockViolation;
}

std::int32_t WriteFailure(QFileDevice::FileError error)
{
    return error == QFileDevice::OpenError || error == QFileDevice::PermissionsError
               ? settings_result::AccessDenied
               : settings_result::WriteFault;
}

// A name beside the file that no other file has yet.
QString AsideName(const QString& filePath)
{
    const QString base =
        filePath + kAsideSuffix + QDateTime::currentDateTime().toString(kAsideTimeFormat);
    QString name = base;
    for (int counter = kFirstAsideCounter; QFile::exists(name); ++counter)
        name = base + QLatin1Char('-') + QString::number(counter);
    return name;
}

} // namespace

FileSettingsStore::FileSettingsStore(const QString& folder)
    : folder_(folder), filePath_(QDir(folder).filePath(QString::fromUtf16(SettingsFileName)))
{}

QString FileSettingsStore::DefaultFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QString::fromUtf16(VendorFolderName));
}

std::int32_t FileSettingsStore::CreateKey(const QString& path)
{
    if (!FitsOnOneLine(path))
        return settings_result::InvalidParameter;
    return Modify([&](InMemorySettingsStore& store) { return store.CreateKey(path); });
}

std::int32_t FileSettingsStore::DeleteKey(const QString& path)
{
    return Modify([&](InMemorySettingsStore& store) { return store.DeleteKey(path); });
}

template <class Body> auto FileSettingsStore::Read(Body&& body) const
{
    const auto result = [&] {
        const std::lock_guard guard(mutex_);
        Refresh(Reading::IfChanged);
        return body();
    }();
    DeliverReport();
    return result;
}

bool FileSettingsStore::KeyExists(const QString& path) const
{
    return Read([&] { return model_.KeyExists(path); });
}

QStringList FileSettingsStore::SubKeys(const QString& path) const
{
    return Read([&] { return model_.SubKeys(path); });
}

QStringList FileSettingsStore::ValueNames(const QString& path) const
{
    return Read([&] { return model_.ValueNames(path); });
}

std::int32_t FileSettingsStore::SetValue(const QString& path, const QString& name,
                                         const SettingValue& value)
{
    if (!FitsOnOneLine(path) || !FitsOnOneLine(name))
        return settings_result::InvalidParameter;
    return Modify([&](InMemorySettingsStore& store) { return store.SetValue(path, name, value); });
}

std::int32_t FileSettingsStore::QueryValue(const QString& path, const QString& name,
                                           SettingValue& value) const
{
    return Read([&] { return model_.QueryValue(path, name, value); });
}

std::int32_t FileSettingsStore::DeleteValue(const QString& path, const QString& name)
{
    return Modify([&](InMemorySettingsStore& store) { return store.DeleteValue(path, name); });
}

std::int32_t FileSettingsStore::Modify(const Change& change)
{
    const std::int32_t result = [&] {
        const std::lock_guard guard(mutex_);
        return ModifyLocked(change);
    }();
    DeliverReport();
    return result;
}

std::int32_t FileSettingsStore::ModifyLocked(const Change& change)
{
    if (!QDir().mkpath(folder_))
        return settings_result::AccessDenied;
    QLockFile lock(LockFilePath());
    if (!lock.tryLock(kLockTimeoutMs))
        return LockFailure(lock);
    // Another process may have written since the last read: change what is there now.
    if (const auto read = Refresh(Reading::Locked); read != settings_result::Success)
        return read;
    InMemorySettingsStore changed = model_;
    if (const auto result = change(changed); result != settings_result::Success)
        return result;
    const QByteArray content = FormatRegistryFile(changed);
    // A change that changes nothing leaves the file as it is, with a person's comments.
    if (content == FormatRegistryFile(model_))
        return settings_result::Success;
    if (const auto written = WriteFile(content); written != settings_result::Success)
        return written;
    model_ = std::move(changed);
    struct stat info {};
    if (::stat(QFile::encodeName(filePath_).constData(), &info) == 0)
        stamp_ = StampOf(info);
    else
        stamp_.reset();
    return settings_result::Success;
}

std::int32_t FileSettingsStore::Refresh(Reading reading) const
{
    QFile file(filePath_);
    struct stat info {};
    if (!file.open(QIODevice::ReadOnly) || ::fstat(file.handle(), &info) != 0) {
        model_ = {};
        stamp_.reset();
        return file.exists() ? settings_result::AccessDenied : settings_result::Success;
    }
    const FileStamp stamp = StampOf(info);
    if (reading == Reading::IfChanged && stamp_ == stamp)
        return settings_result::Success;
    const QByteArray content = file.readAll();
    const bool complete = file.error() == QFileDevice::NoError;
    file.close();
    InMemorySettingsStore parsed;
    int errorLine = 0;
    if (complete && ParseRegistryFile(content, parsed, errorLine)) {
        model_ = std::move(parsed);
        stamp_ = stamp;
        return settings_result::Success;
    }
    model_ = {};
    stamp_.reset();
    if (!complete)
        return settings_result::AccessDenied;
    if (reading == Reading::Locked)
        return SetAside(stamp, errorLine);
    // Moving the file needs the lock, and by the time it is ours the file may be replaced.
    QLockFile lock(LockFilePath());
    if (!lock.tryLock(kLockTimeoutMs)) {
        NoteUnreadable(stamp, errorLine, QString());
        return LockFailure(lock);
    }
    return Refresh(Reading::Locked);
}

std::int32_t FileSettingsStore::SetAside(const FileStamp& stamp, int errorLine) const
{
    const QString aside = AsideName(filePath_);
    if (!QFile::rename(filePath_, aside)) {
        NoteUnreadable(stamp, errorLine, QString());
        return settings_result::AccessDenied;
    }
    NoteUnreadable(stamp, errorLine, aside);
    return settings_result::Success;
}

void FileSettingsStore::NoteUnreadable(const FileStamp& stamp, int errorLine,
                                       const QString& aside) const
{
    // A file moved aside is gone, so it cannot come up again; one left in place would be
    // met by every call.
    if (aside.isEmpty() && reported_ == stamp)
        return;
    reported_ = stamp;
    const QString text =
        aside.isEmpty()
            ? QStringLiteral("The settings file %1 could not be read (line %2) nor moved aside. "
                             "Settings cannot be saved until it is repaired.")
                  .arg(filePath_)
                  .arg(errorLine)
            : QStringLiteral("The settings file %1 could not be read (line %2). It was kept as %3 "
                             "and the settings start empty.")
                  .arg(filePath_)
                  .arg(errorLine)
                  .arg(aside);
    pendingReport_ = ComError(settings_result::BadDatabase, text);
}

void FileSettingsStore::DeliverReport() const
{
    std::optional<ComError> report;
    {
        const std::lock_guard guard(mutex_);
        report.swap(pendingReport_);
    }
    if (report)
        ReportError(*report, QString::fromUtf16(RegistryToolsModule));
}

std::int32_t FileSettingsStore::WriteFile(const QByteArray& content) const
{
    // Written to a temporary file and renamed over the old one, so a reader never sees half.
    QSaveFile file(filePath_);
    if (!file.open(QIODevice::WriteOnly))
        return WriteFailure(file.error());
    if (file.write(content) != content.size() || !file.commit())
        return WriteFailure(file.error());
    return settings_result::Success;
}

QString FileSettingsStore::LockFilePath() const
{
    return filePath_ + kLockSuffix;
}

FileSettingsStore::FileStamp FileSettingsStore::StampOf(const struct stat& info)
{
    return {info.st_dev, info.st_ino, info.st_size, Nanoseconds(info.st_mtim),
            Nanoseconds(info.st_ctim)};
}

} // namespace ct380
