// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause
#include "pfd-host/autosave.h"

#include "pfd-host/app_identity.h"
#include "sim/files/diagram_file.h"
#include <CT380DUDeveviduze/host/com_error.h>
#include <CT380DUDeveviduze/host/error_numbers.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QUuid>

#include <algorithm>

namespace ct380::pfd {
namespace {

// Keeps one recovery copy per session as sibling files that share a random base name: the diagram,
// the path of its original, and a lock. Write makes the folder, takes the lock on first use and
// keeps it, then writes the origin and the diagram. LeftBehind searches by the diagram suffix and
// reports the copies whose lock can be taken, and Discard deletes one of those pairs.
constexpr char CopySuffix[] = ".pfd.json";
constexpr char OriginSuffix[] = ".origin";
constexpr char LockSuffix[] = ".lock";

// The execute bit is what lets the owner enter the folder; without it the files inside could not
// be opened.
constexpr QFile::Permissions OwnerOnlyFolder =
    QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
constexpr QFile::Permissions OwnerOnlyFile = QFile::ReadOwner | QFile::WriteOwner;

[[noreturn]] void RaiseAutosaveError(const QString& reason)
{
    throw ComError(
        error_number::PathFileAccess,
        QCoreApplication::translate("Autosave", "The diagram could not be autosaved: %1.")
            .arg(reason),
        QString::fromLatin1(DisplayName));
}

QString Under(const QString& folder, const QString& name)
{
    return QDir(folder).filePath(name);
}

// The file that tells which diagram a copy is of: its original's path, alone.
void WriteOrigin(const QString& path, const QString& original)
{
    QSaveFile file(path);
    // The steps stop at the first failure, and QSaveFile puts the new content in place only on
    // commit, so a failed write leaves an earlier origin file as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(original.toUtf8()) < 0 || !file.commit())
        RaiseAutosaveError(QDir::toNativeSeparators(path) + QStringLiteral(": ") +
                           file.errorString());
    QFile::setPermissions(path, OwnerOnlyFile);
}

// A missing or unreadable origin file gives an empty path, the same as a diagram never saved, so
// its copy is still offered.
QString ReadOrigin(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// A lock that a session which ended without removing it left is taken at once: it names a
// process that no longer runs. A live session's lock is never taken, however old.
std::unique_ptr<QLockFile> LockOf(const QString& path)
{
    auto lock = std::make_unique<QLockFile>(path);
    // Zero turns off QLockFile's expiry by age, which is 30 seconds by default.
    lock->setStaleLockTime(0);
    // The zero timeout makes this a single attempt, so the caller does not wait for another
    // session.
    if (!lock->tryLock(0))
        return nullptr;
    return lock;
}

} // namespace

Autosave::Autosave() : name_(QUuid::createUuid().toString(QUuid::WithoutBraces)) {}

// Defined here because the header only declares QLockFile. Destroying the lock releases it, but a
// copy that was not removed stays on disk and then counts as left behind.
Autosave::~Autosave() = default;

QString Autosave::Folder()
{
    // The XDG rules ignore a relative XDG_STATE_HOME.
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (!QDir::isAbsolutePath(state)) {
        const QString home = qEnvironmentVariable("HOME");
        // An unset variable reads as an empty string, which is not absolute, so it is treated like
        // a relative path.
        if (!QDir::isAbsolutePath(home))
            return {};
        state = home + QStringLiteral("/.local/state");
    }
    return QDir::cleanPath(state + QLatin1Char('/') + QString::fromLatin1(ApplicationName) +
                           QStringLiteral("/autosave"));
}

QString Autosave::Path(const char* suffix) const
{
    return Under(Folder(), name_ + QString::fromLatin1(suffix));
}

void Autosave::Write(sim::SimHost& host, const QString& original)
{
    const QString folder = Folder();
    if (folder.isEmpty())
        RaiseAutosaveError(QCoreApplication::translate(
            "Autosave", "there is no state folder, as neither XDG_STATE_HOME nor HOME is set"));
    if (!QDir().mkpath(folder))
        RaiseAutosaveError(QCoreApplication::translate("Autosave", "the folder %1 cannot be made")
                               .arg(QDir::toNativeSeparators(folder)));
    QFile::setPermissions(folder, OwnerOnlyFolder);
    // The lock comes before the files, so another session that scans the folder does not take this
    // copy for an abandoned one.
    if (!lock_) {
        lock_ = LockOf(Path(LockSuffix));
        if (!lock_)
            RaiseAutosaveError(QCoreApplication::translate("Autosave", "%1 cannot be locked")
                                   .arg(QDir::toNativeSeparators(Path(LockSuffix))));
    }
    // The origin goes first: if the session dies between the two writes of its first autosave,
    // what remains is an origin alone, which LeftBehind does not list.
    WriteOrigin(Path(OriginSuffix), original);
    const QString copy = Path(CopySuffix);
    sim::SaveDiagramFile(host, copy);
    // A save keeps the permissions of the file it replaces: this is needed once.
    QFile::setPermissions(copy, OwnerOnlyFile);
    // Reached only when the save did not throw.
    hasCopy_ = true;
}

void Autosave::Remove()
{
    if (!hasCopy_)
        return;
    // The lock and the base name are kept, so a later Write uses the same files again.
    QFile::remove(Path(CopySuffix));
    QFile::remove(Path(OriginSuffix));
    hasCopy_ = false;
}

std::vector<RecoveredDiagram> Autosave::LeftBehind()
{
    std::vector<RecoveredDiagram> found;
    const QString folder = Folder();
    if (folder.isEmpty())
        return found;
    const QDir dir(folder);
    const QString suffix = QString::fromLatin1(CopySuffix);
    for (const QFileInfo& copy : dir.entryInfoList({QLatin1Char('*') + suffix}, QDir::Files)) {
        // Cuts the nine characters of the suffix: "ab12.pfd.json" gives "ab12", whose lock is
        // "ab12.lock".
        const QString name = copy.fileName().chopped(suffix.size());
        // Taken and at once given back: only a lock that nobody holds can be taken.
        if (!LockOf(Under(folder, name + QString::fromLatin1(LockSuffix))))
            continue;
        found.push_back({copy.absoluteFilePath(),
                         ReadOrigin(Under(folder, name + QString::fromLatin1(OriginSuffix))),
                         copy.lastModified()});
    }
    std::sort(found.begin(), found.end(), [](const RecoveredDiagram& a, const RecoveredDiagram& b) {
        return a.written > b.written;
    });
    return found;
}

void Autosave::Discard(const RecoveredDiagram& diagram)
{
    QString origin = diagram.copy;
    // Turns "ab12.pfd.json" back into "ab12" to reach its origin file, so the path must end in the
    // copy suffix, as those from LeftBehind do.
    origin.chop(qsizetype(std::char_traits<char>::length(CopySuffix)));
    QFile::remove(origin + QString::fromLatin1(OriginSuffix));
    QFile::remove(diagram.copy);
}

} // namespace ct380::pfd
