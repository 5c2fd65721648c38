// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace ct380 {

class UiServices;

// The library ships HTML pages in place of the help files its commands name. A help file
// "<folder>/Name.hlp" (or .chm) is the book "name" of the help folder in <folder>; a bare
// name is looked up beside the library file. A book holds index.html, its contents, and
// context-<id>.html for each context id it documents.
inline constexpr char16_t HelpFolderName[] = u"CT380DUDeveviduze-help";

enum class HelpLookup {
    Found,
    MissingFile,  // no such help file, or none of ours stands in for it
    MissingTopic, // the help file has no page for the context id
};

struct HelpPage {
    HelpLookup lookup;
    QString path; // the page when found
};

// Where the library's own help pages are: the help folder beside the library file.
QString LibraryHelpFolder();

// The page of a context id in a help file, or its contents page when there is no context id.
// The folder of helpFile ends at its last "/" or "\", so a path built with either separator
// resolves.
HelpPage FindHelpPage(const QString& helpFile, std::optional<std::int32_t> contextId);

// The page, or nothing once ui has told the user why there is none.
std::optional<QString> HelpPageOrMessage(UiServices& ui, const QString& helpFile,
                                         std::optional<std::int32_t> contextId);

} // namespace ct380
