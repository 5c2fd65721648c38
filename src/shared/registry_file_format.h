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

// How a file's text is encoded. regedit reads a file that begins with the UTF-16LE byte order
// mark as UTF-16, and any other as 8-bit text in the ANSI code page (1252), the byte data of
// its texts too. Beyond regedit, UTF-16 without a mark or big-endian is read as UTF-16, and a
// file that begins with the UTF-8 mark as 8-bit text in UTF-8.
enum class RegistryEncoding { Utf16, Ansi, Utf8 };

struct RegistryText {
    QStringList lines;
    RegistryEncoding encoding = RegistryEncoding::Utf16;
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
    // Value: the line gives a text's bytes (hex(1), hex(2), hex(7)) in an 8-bit file, which
    // regedit converts to UTF-16, so the line means something else in a UTF-16 file.
    bool eightBitText = false;
};

// Reads one logical line (continuations already joined) of a file of the encoding. The caller
// knows which section the line is in; this only reads what the line itself says.
RegistryLine ReadRegistryLine(QStringView line,
                              RegistryEncoding encoding = RegistryEncoding::Utf16);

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

// The text of a file and its encoding (see RegistryEncoding); after the UTF-8 mark, a line
// that is not UTF-8 is read as Latin-1. Lines end at CR LF, LF or CR.
RegistryText DecodeRegistryLines(const QByteArray& data);
// What regedit writes under the Unicode header: UTF-16LE with a byte order mark, each line
// ended by CR LF.
QByteArray EncodeRegistryLines(const QStringList& lines);

} // namespace ct380
