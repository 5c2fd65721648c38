// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include "shared/registry_file_format.h"
#include <CT380DUDeveviduze/shared/in_memory_settings_store.h>

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace ct380 {

// A line of the file that could not be read: where it stands (from 1), its text and the
// resource string that says why.
struct RegistryProblem {
    int line = 0;
    QString text;
    std::int32_t problem = 0;
};

// The settings file as its lines: what they hold, read as regedit reads them, and each line as
// it stands, so that a change rewrites only the lines of what it changed and keeps comments,
// layout and lines that cannot be read where they are.
class RegistryDocument {
public:
    // Never fails: what cannot be read is kept as it stands and listed in Problems().
    static RegistryDocument Read(const QByteArray& data);

    const InMemorySettingsStore& Model() const { return model_; }
    QList<RegistryProblem> Problems() const;
    // The file as regedit writes it: UTF-16LE with a byte order mark, lines ended by CR LF.
    QByteArray Bytes() const;
    // This document changed to hold model: the lines of unchanged values stay as they stand,
    // a changed value is rewritten where it stands, a removed value or key goes, and a new
    // value joins the last section of its key or a new section at the end. A document read
    // from an 8-bit file becomes a UTF-16 one, as Bytes() writes it: its header is the
    // Unicode one, and the values whose lines would mean something else in UTF-16 (the byte
    // data of texts) are rewritten.
    RegistryDocument WithModel(const InMemorySettingsStore& model) const;

private:
    struct Entry {
        // The lines as they stand; a byte list that goes on over several lines is one entry.
        QStringList lines;
        RegistryLine line;
        // Value and ValueDeletion: the key of the section they stand in.
        QString key;
    };

    // Reads data into the model, and into entries when asked for them.
    static RegistryDocument Parse(const QByteArray& data, bool keepEntries);
    // Every start of a process reads the file but few change it, so a document read from a
    // file keeps its bytes and makes its entries the first time they are needed.
    const QList<Entry>& Entries() const;

    QByteArray data_;
    mutable std::optional<QList<Entry>> entries_;
    InMemorySettingsStore model_;
    RegistryEncoding encoding_ = RegistryEncoding::Utf16;
    bool hasHeader_ = false;
    // False only when no line is unreadable and the header is there or nothing else is.
    bool mayHaveProblems_ = true;
};

} // namespace ct380
