// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "sim/files/picture_drives.h"

#include "sim/engine/path_map.h"
#include "sim/engine/sim_drawing.h"
#include "sim/files/json_entry.h"

#include <set>

namespace ct380::sim {
namespace {

// Turns the drive letters in a drawing's picture links into a JSON object of folders, and such an
// object back into a map. Encoding gathers the letters, resolves each through the path map and
// shortens folders inside the file's own. Decoding resolves every text against the folder it is
// given, so a relative entry follows a file that has moved.
constexpr qsizetype DrivePrefixLength = 2;

std::set<QChar> DrivesOfLinks(const SimDrawing& drawing)
{
    std::set<QChar> drives;
    for (const auto& sheet : drawing.Sheets()) {
        for (const auto& frame : sheet->Frames()) {
            const QString& link = frame->LinkPath();
            // The length test comes first because the other two index characters 0 and 1.
            // Upper-casing makes "c:\a" and "C:\b" count as one drive.
            if (link.size() >= DrivePrefixLength && link[1] == QLatin1Char(':') &&
                link[0].isLetter())
                drives.insert(link[0].toUpper());
        }
    }
    return drives;
}

QString FolderText(const QString& folder, const QDir& fileFolder)
{
    const QString clean = QDir::cleanPath(folder);
    const QString base = QDir::cleanPath(fileFolder.absolutePath());
    if (clean == base)
        return QStringLiteral(".");
    // The added slash keeps siblings out: with base "/work/plan", "/work/plan/pics" becomes
    // "pics", but "/work/plans" stays absolute.
    if (clean.startsWith(base + QLatin1Char('/')))
        return fileFolder.relativeFilePath(clean);
    return clean;
}

} // namespace

nlohmann::json EncodePictureDrives(const PathMap& paths, const SimDrawing& drawing,
                                   const QDir& fileFolder)
{
    auto drives = nlohmann::json::object();
    for (const QChar letter : DrivesOfLinks(drawing)) {
        const QString drive = QString(letter) + QLatin1Char(':');
        // A mapped drive resolves to its folder; an unmapped one stays as it is.
        const QString folder = paths.Resolve(drive);
        if (folder != drive)
            drives[QString(letter).toStdString()] = FolderText(folder, fileFolder).toStdString();
    }
    return drives;
}

std::map<QChar, QString> DecodePictureDrives(const JsonEntry& entry, const QDir& fileFolder)
{
    std::map<QChar, QString> drives;
    for (const auto& [letter, folder] : entry.Members()) {
        if (letter.size() != 1 || !letter[0].isLetter())
            folder.Fail(QStringLiteral("\"%1\" is no drive letter").arg(letter));
        const QString text = folder.Text();
        if (text.isEmpty())
            folder.Fail(QStringLiteral("a drive stands for a folder"));
        // The "." written for the file's own folder comes back as that folder; an absolute text
        // ignores fileFolder.
        drives[letter[0].toUpper()] = QDir::cleanPath(fileFolder.absoluteFilePath(text));
    }
    return drives;
}

} // namespace ct380::sim
