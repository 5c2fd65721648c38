// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "shared/registry_document.h"

#include "resources/string_ids.h"
#include "shared/folded_names.h"

#include <QHash>

#include <algorithm>
#include <utility>

namespace ct380 {
namespace {

const QChar kSeparator = QLatin1Char('\\');
const QChar kComment = QLatin1Char(';');

using ValueId = std::pair<QString, QString>;

// Spellings that fold alike share one id, so the line index treats them as the same value.
ValueId IdOf(const QString& key, const QString& name)
{
    return {FoldKeyPath(key), FoldName(name)};
}

// Blanks around the header are forgiven; its letters must match exactly, case included.
bool IsHeader(const QString& line)
{
    const QString trimmed = line.trimmed();
    return trimmed == QLatin1String(RegistryFileHeader) ||
           trimmed == QLatin1String(RegistryFileOldHeader);
}

bool IsBlankOrComment(const QString& line)
{
    const QString trimmed = line.trimmed();
    return trimmed.isEmpty() || trimmed.startsWith(kComment);
}

// The keys the values below a line belong to.
enum class Section { None, Key, Hive, Ignored };

} // namespace

RegistryDocument RegistryDocument::Read(const QByteArray& data)
{
    return Parse(data, /*keepEntries=*/false);
}

// The first call parses the kept bytes again and stores the entries; later calls return the same
// list. Documents made by WithModel have their entries from the start and never parse here.
const QList<RegistryDocument::Entry>& RegistryDocument::Entries() const
{
    if (!entries_)
        entries_ = std::move(Parse(data_, /*keepEntries=*/true).entries_);
    return *entries_;
}

RegistryDocument RegistryDocument::Parse(const QByteArray& data, bool keepEntries)
{
    RegistryDocument document;
    const auto [lines, encoding] = DecodeRegistryLines(data);
    document.encoding_ = encoding;
    QList<Entry> entries;
    if (keepEntries)
        entries.reserve(lines.size());
    else
        document.data_ = data;
    bool sawFirstLine = false;
    bool anyLine = false;
    bool anyUnreadable = false;
    Section section = Section::None;
    QString key;
    QString foldedKey;
    // The section's key once a value has gone into it.
    InMemorySettingsStore::Key* sectionKey = nullptr;
    bool emptySection = false;
    for (qsizetype i = 0; i < lines.size();) {
        Entry entry;
        const qsizetype first = i;
        QString text;
        if (ContinuesOnNextLine(lines[i], false)) {
            text = ContinuedPart(lines[i], false).toString();
            qsizetype next = i + 1;
            for (bool goesOn = true; goesOn;) {
                // regedit passes over blank and comment lines inside a byte list; any other
                // line that holds no bytes ends the list where it stopped.
                qsizetype data = next;
                while (data < lines.size() && IsBlankOrComment(lines[data]))
                    ++data;
                if (data == lines.size() || !IsByteListLine(lines[data]))
                    break;
                goesOn = ContinuesOnNextLine(lines[data], true);
                text += ContinuedPart(lines[data], true);
                next = data + 1;
            }
            i = next;
        } else {
            text = lines[i++];
        }
        entry.line = ReadRegistryLine(text, encoding);
        if (!sawFirstLine && entry.line.kind != RegistryLineKind::Blank) {
            sawFirstLine = true;
            if (IsHeader(text)) {
                entry.line = {};
                entry.line.kind = RegistryLineKind::Header;
                document.hasHeader_ = true;
            }
        }
        auto& line = entry.line;
        auto& model = document.model_;
        if (line.opensSection) {
            if (emptySection)
                model.CreateKey(key);
            emptySection = false;
            sectionKey = nullptr;
        }
        switch (line.kind) {
        case RegistryLineKind::Section:
            section = line.key.isEmpty() ? Section::Hive : Section::Key;
            key = line.key;
            foldedKey = FoldKeyPath(key);
            // Its first value creates the key; one without values is created when it ends.
            emptySection = section == Section::Key;
            break;
        case RegistryLineKind::KeyDeletion:
            model.DeleteKey(line.key);
            section = Section::Ignored;
            break;
        case RegistryLineKind::Value:
        case RegistryLineKind::ValueDeletion:
            if (section == Section::Ignored) {
                line.kind = RegistryLineKind::Ignored;
            } else if (section != Section::Key) {
                line = {};
                line.kind = RegistryLineKind::Unreadable;
                line.problem = res::ValueOutsideAnyKey;
            } else {
                entry.key = key;
                if (line.kind == RegistryLineKind::Value) {
                    // The line's reader refused names and paths the store cannot keep.
                    if (!sectionKey)
                        sectionKey = &model.SectionKey(key, foldedKey);
                    model.SetFoldedValue(*sectionKey, FoldName(line.name), line.name, line.value);
                    emptySection = false;
                } else {
                    model.DeleteValue(key, line.name);
                }
            }
            break;
        case RegistryLineKind::Unreadable:
            if (line.opensSection)
                section = Section::Ignored;
            break;
        default:
            break;
        }
        anyLine = anyLine || line.kind != RegistryLineKind::Blank;
        anyUnreadable = anyUnreadable || line.kind == RegistryLineKind::Unreadable;
        if (keepEntries) {
            entry.lines = lines.mid(first, i - first);
            entries << std::move(entry);
        }
    }
    if (emptySection)
        document.model_.CreateKey(key);
    document.mayHaveProblems_ = anyUnreadable || (anyLine && !document.hasHeader_);
    if (keepEntries)
        document.entries_ = std::move(entries);
    return document;
}

QList<RegistryProblem> RegistryDocument::Problems() const
{
    // Leaving here spares the second parse of the bytes.
    if (!mayHaveProblems_)
        return {};
    QList<RegistryProblem> problems;
    int number = 1;
    bool anyLine = false;
    for (const Entry& entry : Entries()) {
        if (entry.line.kind != RegistryLineKind::Blank)
            anyLine = true;
        if (entry.line.kind == RegistryLineKind::Unreadable)
            problems << RegistryProblem{number, entry.lines.join(QLatin1Char('\n')),
                                        entry.line.problem};
        number += static_cast<int>(entry.lines.size());
    }
    if (anyLine && !hasHeader_)
        problems.prepend({1, QString(), res::MissingHeader});
    return problems;
}

QByteArray RegistryDocument::Bytes() const
{
    QStringList lines;
    for (const Entry& entry : Entries())
        lines += entry.lines;
    return EncodeRegistryLines(lines);
}

namespace {

// What WithModel needs to know of the old lines: where each value was last set and which
// section of each key still counts.
class LineIndex {
public:
    // Being a template lets it take the entry list, whose element type is private to
    // RegistryDocument.
    template <class Entries> explicit LineIndex(const Entries& entries)
    {
        for (qsizetype i = 0; i < entries.size(); ++i) {
            const auto& entry = entries[i];
            switch (entry.line.kind) {
            case RegistryLineKind::Value:
                // Later entries overwrite earlier ones, which leaves the index of the line that
                // sets the value last.
                lastValue_[IdOf(entry.key, entry.line.name)] = i;
                break;
            case RegistryLineKind::Section:
                if (!entry.line.key.isEmpty())
                    lastSection_[FoldKeyPath(entry.line.key)] = i;
                break;
            case RegistryLineKind::KeyDeletion:
                deletions_.append({FoldKeyPath(entry.line.key), i});
                break;
            default:
                break;
            }
            // Deletions and unreadable section lines count too, since each ends the section before
            // it.
            if (entry.line.opensSection)
                sectionStarts_ << i;
        }
        // The closing index gives the last section an end, so the search in LastValueOf finds one
        // for every section.
        sectionStarts_ << entries.size();
    }

    bool IsLastValue(qsizetype index, const QString& key, const QString& name) const
    {
        return lastValue_.value(IdOf(key, name), -1) == index;
    }

    // The last section of the key, unless the key or one above it is removed after it:
    // values added there are read as the key's. -1 when there is none.
    qsizetype LiveSection(const QString& key) const
    {
        const QString folded = FoldKeyPath(key);
        const qsizetype section = lastSection_.value(folded, -1);
        if (section < 0)
            return -1;
        // With the section of A\B at entry 5, a deletion of A at entry 9 makes it useless, while
        // one at entry 2 does not matter. The separator keeps a deletion of A from hitting AB.
        for (const auto& [removed, at] : deletions_) {
            if (at > section && (folded == removed || folded.startsWith(removed + kSeparator)))
                return -1;
        }
        return section;
    }

    // The entry of the section's own values after which new ones go.
    template <class Entries> qsizetype LastValueOf(const Entries& entries, qsizetype section) const
    {
        // With starts 2 and 6, the section at 2 ends at 6. If its values are entries 3 and 4 and
        // entry 5 is a comment, the result is 4; without values it is the section line itself.
        const qsizetype end =
            *std::upper_bound(sectionStarts_.begin(), sectionStarts_.end(), section);
        qsizetype last = section;
        for (qsizetype i = section + 1; i < end; ++i) {
            const auto kind = entries[i].line.kind;
            if (kind == RegistryLineKind::Value || kind == RegistryLineKind::ValueDeletion)
                last = i;
        }
        return last;
    }

private:
    QHash<ValueId, qsizetype> lastValue_;
    QHash<QString, qsizetype> lastSection_;
    QList<std::pair<QString, qsizetype>> deletions_;
    QList<qsizetype> sectionStarts_;
};

bool HasValue(const SettingsStore& store, const QString& key, const QString& name,
              SettingValue& value)
{
    return store.QueryValue(key, name, value) == settings_result::Success;
}

} // namespace

RegistryDocument RegistryDocument::WithModel(const InMemorySettingsStore& model) const
{
    const QList<Entry>& entries = Entries();
    const LineIndex index(entries);
    const auto blank = [] { return Entry{{QString()}, {}, {}}; };
    const auto valueEntry = [](const QString& key, const QString& name, const SettingValue& value) {
        RegistryLine line;
        line.kind = RegistryLineKind::Value;
        line.name = name;
        line.value = value;
        return Entry{FormatValueLines(name, value), line, key};
    };

    // New values of keys that have a section go after its last value; keys without one get a
    // section at the end.
    QHash<qsizetype, QList<Entry>> additions;
    QList<Entry> newSections;
    const std::function<void(const QString&)> addNew = [&](const QString& key) {
        const QStringList children = model.SubKeys(key);
        if (!key.isEmpty()) {
            QList<Entry> added;
            for (const QString& name : model.ValueNames(key)) {
                SettingValue value;
                SettingValue old;
                model.QueryValue(key, name, value);
                if (!HasValue(model_, key, name, old))
                    added << valueEntry(key, name, value);
            }
            const qsizetype section = index.LiveSection(key);
            if (section >= 0) {
                additions[index.LastValueOf(entries, section)] += added;
            } else if (!added.isEmpty() || children.isEmpty()) {
                RegistryLine line;
                line.kind = RegistryLineKind::Section;
                line.key = key;
                line.opensSection = true;
                newSections << Entry{{FormatSectionLine(key)}, line, {}} << added << blank();
            }
        }
        for (const QString& child : children)
            addNew(key.isEmpty() ? child : key + kSeparator + child);
    };
    addNew(QString());

    // What an entry kept as it stands becomes in the UTF-16 file written.
    const bool eightBit = encoding_ != RegistryEncoding::Utf16;
    const auto kept = [&](const Entry& entry) {
        if (!eightBit)
            return entry;
        if (entry.line.kind == RegistryLineKind::Header)
            return Entry{{QLatin1String(RegistryFileHeader)}, entry.line, {}};
        if (entry.line.kind == RegistryLineKind::Value && entry.line.eightBitText)
            return valueEntry(entry.key, entry.line.name, entry.line.value);
        return entry;
    };

    RegistryDocument changed;
    changed.model_ = model;
    changed.hasHeader_ = true;
    auto& out = changed.entries_.emplace();
    if (!hasHeader_) {
        Entry header{{QLatin1String(RegistryFileHeader)}, {}, {}};
        header.line.kind = RegistryLineKind::Header;
        out << header << blank();
    }
    // A section goes when the change removed its key or one above it: a section of a key the
    // file removes further down would otherwise bring back the keys above it.
    const auto removed = [&](const QString& key) {
        QString path;
        for (const QString& part : key.split(kSeparator, Qt::SkipEmptyParts)) {
            path = path.isEmpty() ? part : path + kSeparator + part;
            if (model_.KeyExists(path) && !model.KeyExists(path))
                return true;
        }
        return false;
    };
    // Inside the section of a removed key only comments stay, and blank lines between them.
    bool removing = false;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const Entry& entry = entries[i];
        const RegistryLine& line = entry.line;
        if (line.opensSection)
            removing = line.kind == RegistryLineKind::Section && removed(line.key);
        if (removing) {
            const bool lastWasBlank =
                out.isEmpty() || out.last().line.kind == RegistryLineKind::Blank;
            if (line.kind == RegistryLineKind::Comment ||
                (line.kind == RegistryLineKind::Blank && !lastWasBlank))
                out << entry;
        } else if (line.kind == RegistryLineKind::Value) {
            SettingValue old;
            SettingValue now;
            const bool wasSet = HasValue(model_, entry.key, line.name, old);
            const bool isSet = HasValue(model, entry.key, line.name, now);
            if (!wasSet || (isSet && (old == now || !index.IsLastValue(i, entry.key, line.name))))
                out << kept(entry);
            else if (isSet)
                out << valueEntry(entry.key, line.name, now);
        } else {
            out << kept(entry);
        }
        if (const auto added = additions.constFind(i); added != additions.constEnd())
            out += *added;
    }
    if (!newSections.isEmpty() && !out.isEmpty() && out.last().line.kind != RegistryLineKind::Blank)
        out << blank();
    out += newSections;
    return changed;
}

} // namespace ct380
