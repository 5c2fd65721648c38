// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <CT380DUDeveviduze/shared/settings_store.h>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace ct380 {

// The first line of the exports regedit writes in Unicode, and of its older 8-bit ones.
inline constexpr char RegistryFileHeader[] = "Windows Registry Editor Version 5.00";
inline constexpr char RegistryFileOldHeader[] = "REGEDIT4";
// Section paths in the file start with the hive they belong to.
inline constexpr char16_t CurrentUserRootName[] = u"HKEY_CURRENT_USER";

// What one line of an export says, read as regedit reads it.
enum class RegistryLineKind {
    Blank,
    Comment,
    Header,
    // "[HKEY_CURRENT_USER\path]": values below belong to path ("" is the hive itself).
    Section,
    // "[-HKEY_CURRENT_USER\path]": the key and everything below it are removed.
    KeyDeletion,
    Value,
    // "name"=- removes the value.
    ValueDeletion,
    // A value below a section that is not read: kept as it stands, not read.
    Ignored,
    // Nothing regedit could read here, or a key this store does not hold; problem says why.
    Unreadable,
};

struct RegistryLine {
    RegistryLineKind kind = RegistryLineKind::Blank;
    // Section and KeyDeletion: the path below the hive.
    QString key;
    // Value and ValueDeletion.
    QString name;
    SettingValue value;
    // Unreadable: the resource string that says why.
    std::int32_t problem = 0;
    // The line begins a section, readable or not: the values after it belong to it.
    bool opensSection = false;
};

// Reads one logical line (continuations already joined). The caller knows which section the
// line is in; this only reads what the line itself says.
RegistryLine ReadRegistryLine(QStringView line);

// Whether a value line that begins here holds hex data ending in a backslash, so the value
// goes on in the next line. continuation: line is itself such a following line.
bool ContinuesOnNextLine(QStringView line, bool continuation);
// Whether the line goes on a byte list: its first character that is not blank is a hex digit.
bool IsByteListLine(QStringView line);
// The part of a hex value line that belongs to the value once lines are joined: the line up
// to its continuing backslash; a following line also loses its leading blanks.
QStringView ContinuedPart(QStringView line, bool continuation);

// The lines regedit writes for one value: long byte lists go on over several lines.
QStringList FormatValueLines(const QString& name, const SettingValue& value);
QString FormatSectionLine(const QString& path);

// The text of a file as regedit reads it: UTF-16 (either order) or UTF-8, with or without a
// byte order mark; a line of 8-bit text that is not UTF-8 is read as Latin-1. Lines end at
// CR LF, LF or CR.
QStringList DecodeRegistryLines(const QByteArray& data);
// What regedit writes under the Unicode header: UTF-16LE with a byte order mark, each line
// ended by CR LF.
QByteArray EncodeRegistryLines(const QStringList& lines);

} // namespace ct380
