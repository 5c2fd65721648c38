#pragma once

#include "host/com_error.h"
#include "shared/in_memory_settings_store.h"
#include "shared/settings_store.h"

#include <QString>

#include <functional>
#include <mutex>
#include <optional>
#include <sys/stat.h>

namespace ct380 {

// The folder below the user's configuration folder that holds the vendor's files.
inline constexpr char16_t VendorFolderName[] = u"Halvorn";
inline constexpr char16_t SettingsFileName[] = u"registry.reg";

// The current user's settings in one file of the text form of registry exports, so a person
// can read and edit it. Every change re-reads the file under a lock file beside it, applies
// itself and replaces the file in one rename, so processes sharing the file lose nothing.
// Reads answer from the last content read, re-read whenever the file changed. A file that
// cannot be read as an export is moved aside, reported once, and the store goes on empty.
class FileSettingsStore final : public SettingsStore {
public:
    // Nothing is read or written before the first call; the folder is created on first write.
    explicit FileSettingsStore(const QString& folder);

    // The vendor's folder in the user's configuration folder ($XDG_CONFIG_HOME, else
    // ~/.config).
    static QString DefaultFolder();
    const QString& FilePath() const { return filePath_; }

    std::int32_t CreateKey(const QString& path) override;
    std::int32_t DeleteKey(const QString& path) override;
    bool KeyExists(const QString& path) const override;
    QStringList SubKeys(const QString& path) const override;
    QStringList ValueNames(const QString& path) const override;
    std::int32_t SetValue(const QString& path, const QString& name,
                          const SettingValue& value) override;
    std::int32_t QueryValue(const QString& path, const QString& name,
                            SettingValue& value) const override;
    std::int32_t DeleteValue(const QString& path, const QString& name) override;

private:
    // Identifies one content of the file: a replaced file has a new inode, an edited one a
    // new size or time.
    struct FileStamp {
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        qint64 modified = 0;
        qint64 changed = 0;
        friend bool operator==(const FileStamp&, const FileStamp&) = default;
    };
    enum class Reading { IfChanged, Locked };

    static FileStamp StampOf(const struct stat& info);

    using Change = std::function<std::int32_t(InMemorySettingsStore&)>;
    // Runs body on the model brought up to the file. Reports are made only once mutex_ and
    // the lock file are released, so a reporter that shows a message holds up nobody.
    template <class Body> auto Read(Body&& body) const;
    std::int32_t Modify(const Change& change);
    std::int32_t ModifyLocked(const Change& change);
    // Brings model_ up to the file's content; Locked always reads and may move the file
    // aside, which needs the lock held. Called with mutex_ held.
    std::int32_t Refresh(Reading reading) const;
    std::int32_t SetAside(const FileStamp& stamp, int errorLine) const;
    // Queues the report of an unreadable file; aside is where it went, empty if it stayed.
    void NoteUnreadable(const FileStamp& stamp, int errorLine, const QString& aside) const;
    void DeliverReport() const;
    std::int32_t WriteFile(const QByteArray& content) const;
    QString LockFilePath() const;

    QString folder_;
    QString filePath_;
    mutable std::mutex mutex_;
    mutable InMemorySettingsStore model_;
    // The content model_ holds; empty when there was no file or it must be read again.
    mutable std::optional<FileStamp> stamp_;
    // The unreadable content last reported, so one that cannot be moved is reported once.
    mutable std::optional<FileStamp> reported_;
    mutable std::optional<ComError> pendingReport_;
};

} // namespace ct380
