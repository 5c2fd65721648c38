// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "kit/help_pages.h"

#include "kit/ui_services.h"
#include "resources/string_ids.h"
#include "resources/string_table.h"
#include "runtime/library_path.h"
#include <CT380DUDeveviduze/kit/msg_box_style.h>

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace ct380 {
namespace {

// Turns a help file's name and an optional context number into the path of an HTML page, or tells
// the user why there is none. The help file itself is not opened: its name only picks a folder of
// pages, which must hold index.html before a topic is looked for. HelpPageOrMessage shows a
// message box for either kind of miss and then returns nothing.
const QString kCrLf = QStringLiteral("\r\n");

QString BookFolder(const QString& helpFile)
{
    // Either slash may end the folder part; with neither, separator is -1 and mid(0) keeps the
    // whole name.
    const qsizetype separator =
        std::max(helpFile.lastIndexOf(QLatin1Char('/')), helpFile.lastIndexOf(QLatin1Char('\\')));
    const QString name = helpFile.mid(separator + 1);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // Only the last extension is cut, and a leading dot is kept: "Docs/Guide.HLP" gives "guide",
    // ".hlp" stays whole. The book's folder must be named in lower case where the file system
    // tells case apart.
    const QString book = (dot > 0 ? name.left(dot) : name).toLower();
    const QString helpFolder = separator < 0 ? LibraryHelpFolder()
                                             : helpFile.left(separator) + QLatin1Char('/') +
                                                   QString::fromUtf16(HelpFolderName);
    return helpFolder + QLatin1Char('/') + book;
}

} // namespace

QString LibraryHelpFolder()
{
    // Beside the library in the build tree (and beside every test program); installed, under
    // share/ at the same place relative to the library's folder as at install time.
    const QDir libraryFolder = QFileInfo(LibraryPath()).absoluteDir();
    const QString beside = libraryFolder.filePath(QString::fromUtf16(HelpFolderName));
    if (QFileInfo(beside).isDir())
        return beside;
    return QDir::cleanPath(libraryFolder.filePath(QStringLiteral(CT380_INSTALLED_HELP)));
}

HelpPage FindHelpPage(const QString& helpFile, std::optional<std::int32_t> contextId)
{
    if (helpFile.trimmed().isEmpty())
        return {HelpLookup::MissingFile, {}};
    const QString book = BookFolder(helpFile);
    const QString contents = book + QStringLiteral("/index.html");
    if (!QFileInfo(contents).isFile())
        return {HelpLookup::MissingFile, {}};
    if (!contextId)
        return {HelpLookup::Found, contents};
    // Context 12 looks for context-12.html. Zero is a number like any other here; only an empty
    // contextId asks for the contents page.
    const QString page = book + QStringLiteral("/context-%1.html").arg(*contextId);
    if (!QFileInfo(page).isFile())
        return {HelpLookup::MissingTopic, {}};
    return {HelpLookup::Found, page};
}

std::optional<QString> HelpPageOrMessage(UiServices& ui, const QString& helpFile,
                                         std::optional<std::int32_t> contextId)
{
    const HelpPage page = FindHelpPage(helpFile, contextId);
    switch (page.lookup) {
    case HelpLookup::Found:
        return page.path;
    case HelpLookup::MissingFile:
        ui.MsgBox(LoadResString(res::HelpFileNotFound) + kCrLf + helpFile,
                  msg_box::OkOnly | msg_box::Exclamation, LoadResString(res::HelpTitle));
        break;
    case HelpLookup::MissingTopic:
        // A missing topic is reported only when contextId was given, so the 0 is never shown in
        // its place.
        ui.MsgBox(LoadResString(res::HelpTopicNotFound) + kCrLf + helpFile +
                      QStringLiteral(" (%1)").arg(contextId.value_or(0)),
                  msg_box::OkOnly | msg_box::Exclamation, LoadResString(res::HelpTitle));
        break;
    }
    return std::nullopt;
}

} // namespace ct380
