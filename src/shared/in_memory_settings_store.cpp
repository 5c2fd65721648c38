// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include <CT380DUDeveviduze/shared/in_memory_settings_store.h>

#include "shared/folded_names.h"

#include <QMap>

#include <algorithm>
#include <memory>
#include <utility>

namespace ct380 {
namespace {

const QChar kSeparator = QLatin1Char('\\');

QString TrimmedPath(const QString& path)
{
    QString trimmed = path;
    while (trimmed.startsWith(kSeparator))
        trimmed.remove(0, 1);
    while (trimmed.endsWith(kSeparator))
        trimmed.chop(1);
    return trimmed;
}

// Start of the run of keys below folded: "a\b" sorts after "a b", so the run begins at the
// separator, not right after the key itself.
QString DescendantPrefix(const QString& folded)
{
    return folded.isEmpty() ? folded : folded + kSeparator;
}

} // namespace

QString FoldName(const QString& name)
{
    // Nearly every name is ASCII, where folding is lowering, far cheaper than the full
    // Unicode case folding the others need; one already folded is shared, not copied.
    bool lower = true;
    for (const QChar c : name) {
        if (c.unicode() >= 0x80)
            return name.toCaseFolded();
        lower = lower && !(c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
    }
    if (lower)
        return name;
    QString folded(name.size(), Qt::Uninitialized);
    QChar* out = folded.data();
    for (const QChar c : name)
        *out++ =
            c >= QLatin1Char('A') && c <= QLatin1Char('Z') ? QChar(c.unicode() + ('a' - 'A')) : c;
    return folded;
}

QString FoldKeyPath(const QString& path)
{
    return FoldName(TrimmedPath(path));
}

struct InMemorySettingsStore::Key {
    // The whole path, each part spelled as when that key was first created.
    QString spelling;
    // Folded value name -> (spelling, value).
    QMap<QString, std::pair<QString, SettingValue>> values;
};

struct InMemorySettingsStore::Data {
    // Folded full path -> key; a map keeps all keys below one path in one run.
    QMap<QString, Key> keys;
    std::uint64_t generation = NewSettingsGeneration();
};

InMemorySettingsStore::InMemorySettingsStore() : d_(std::make_unique<Data>()) {}

InMemorySettingsStore::~InMemorySettingsStore() = default;

InMemorySettingsStore::InMemorySettingsStore(const InMemorySettingsStore& other)
    : SettingsStore(other), d_(std::make_unique<Data>(*other.d_))
{}

InMemorySettingsStore& InMemorySettingsStore::operator=(const InMemorySettingsStore& other)
{
    *d_ = *other.d_;
    return *this;
}

std::uint64_t InMemorySettingsStore::Generation() const
{
    return d_->generation;
}

std::int32_t InMemorySettingsStore::CreateKey(const QString& path)
{
    const QString trimmed = TrimmedPath(path);
    return CreateKey(trimmed, FoldName(trimmed));
}

std::int32_t InMemorySettingsStore::CreateKey(const QString& trimmed, const QString& folded,
                                              bool checkedAlready)
{
    // Asked first, so that creating a key that exists changes nothing, not even the copy a
    // batch works on.
    if (d_->keys.contains(folded))
        return settings_result::Success;
    if (!checkedAlready && !IsStorableKeyPath(trimmed))
        return settings_result::InvalidParameter;
    // Every ancestor exists too, as in a real hive. Keys are mostly made below one that
    // exists, so the search for the deepest existing one starts at the parent. A key keeps
    // the spelling of its first creation, and its sub-keys are spelled below it.
    QString foldedPath;
    QString spelling;
    qsizetype cut = trimmed.lastIndexOf(kSeparator);
    // Folding keeps the length of a name, and with it where its separators stand.
    const bool samePlaces = folded.size() == trimmed.size();
    for (; cut > 0; cut = trimmed.lastIndexOf(kSeparator, cut - 1)) {
        foldedPath = samePlaces && folded[cut] == kSeparator ? folded.left(cut)
                                                             : FoldName(trimmed.left(cut));
        if (const auto key = d_->keys.constFind(foldedPath); key != d_->keys.constEnd()) {
            spelling = key->spelling;
            break;
        }
    }
    if (cut < 0)
        foldedPath.clear();
    for (qsizetype start = cut < 0 ? 0 : cut + 1; start <= trimmed.size();) {
        qsizetype end = trimmed.indexOf(kSeparator, start);
        if (end < 0)
            end = trimmed.size();
        const QString part = trimmed.mid(start, end - start);
        foldedPath =
            foldedPath.isEmpty() ? FoldName(part) : foldedPath + kSeparator + FoldName(part);
        spelling = spelling.isEmpty() ? part : spelling + kSeparator + part;
        d_->keys[foldedPath].spelling = spelling;
        start = end + 1;
    }
    d_->generation = NewSettingsGeneration();
    return settings_result::Success;
}

std::int32_t InMemorySettingsStore::DeleteKey(const QString& path)
{
    const QString folded = FoldKeyPath(path);
    if (!d_->keys.remove(folded))
        return settings_result::FileNotFound;
    const QString prefix = DescendantPrefix(folded);
    auto it = d_->keys.lowerBound(prefix);
    while (it != d_->keys.end() && it.key().startsWith(prefix))
        it = d_->keys.erase(it);
    d_->generation = NewSettingsGeneration();
    return settings_result::Success;
}

bool InMemorySettingsStore::KeyExists(const QString& path) const
{
    return d_->keys.contains(FoldKeyPath(path));
}

QStringList InMemorySettingsStore::SubKeys(const QString& path) const
{
    const QString prefix = DescendantPrefix(FoldKeyPath(path));
    const qsizetype depth = prefix.count(kSeparator);
    QStringList names;
    for (auto it = d_->keys.lowerBound(prefix); it != d_->keys.end() && it.key().startsWith(prefix);
         ++it) {
        if (it.key().count(kSeparator) == depth)
            names << it->spelling.section(kSeparator, -1);
    }
    return names;
}

QStringList InMemorySettingsStore::ValueNames(const QString& path) const
{
    QStringList names;
    const auto key = d_->keys.constFind(FoldKeyPath(path));
    if (key != d_->keys.constEnd()) {
        for (const auto& entry : key->values)
            names << entry.first;
    }
    return names;
}

std::int32_t InMemorySettingsStore::SetValue(const QString& path, const QString& name,
                                             const SettingValue& value)
{
    if (!IsStorableName(name))
        return settings_result::InvalidParameter;
    const QString trimmed = TrimmedPath(path);
    const QString folded = FoldName(trimmed);
    const QString foldedName = FoldName(name);
    if (const auto key = d_->keys.constFind(folded); key == d_->keys.constEnd()) {
        if (const auto created = CreateKey(trimmed, folded); created != settings_result::Success)
            return created;
    } else if (const auto existing = key->values.constFind(foldedName);
               existing != key->values.constEnd() && existing->second == value) {
        return settings_result::Success;
    }
    SetFoldedValue(d_->keys[folded], foldedName, name, value);
    return settings_result::Success;
}

InMemorySettingsStore::Key& InMemorySettingsStore::SectionKey(const QString& trimmed,
                                                              const QString& folded)
{
    if (const auto key = d_->keys.find(folded); key != d_->keys.end())
        return *key;
    CreateKey(trimmed, folded, /*checkedAlready=*/true);
    return d_->keys[folded];
}

void InMemorySettingsStore::SetFoldedValue(Key& key, const QString& foldedName, const QString& name,
                                           const SettingValue& value)
{
    // A value keeps the spelling of its name from when it was first set, as a key does.
    const auto existing = key.values.find(foldedName);
    if (existing == key.values.end())
        key.values.insert(foldedName, {name, value});
    else if (existing->second == value)
        return;
    else
        existing->second = value;
    d_->generation = NewSettingsGeneration();
}

std::int32_t InMemorySettingsStore::QueryValue(const QString& path, const QString& name,
                                               SettingValue& value) const
{
    const auto key = d_->keys.constFind(FoldKeyPath(path));
    if (key == d_->keys.constEnd())
        return settings_result::FileNotFound;
    const auto found = key->values.constFind(FoldName(name));
    if (found == key->values.constEnd())
        return settings_result::FileNotFound;
    value = found->second;
    return settings_result::Success;
}

std::int32_t InMemorySettingsStore::DeleteValue(const QString& path, const QString& name)
{
    const auto key = d_->keys.find(FoldKeyPath(path));
    if (key == d_->keys.end() || key->values.remove(FoldName(name)) == 0)
        return settings_result::FileNotFound;
    d_->generation = NewSettingsGeneration();
    return settings_result::Success;
}

bool operator==(const InMemorySettingsStore& a, const InMemorySettingsStore& b)
{
    if (a.d_->keys.isSharedWith(b.d_->keys))
        return true;
    return std::equal(a.d_->keys.keyValueBegin(), a.d_->keys.keyValueEnd(),
                      b.d_->keys.keyValueBegin(), b.d_->keys.keyValueEnd(),
                      [](const auto& x, const auto& y) {
                          return x.first == y.first && x.second.values == y.second.values;
                      });
}

std::int32_t InMemorySettingsStore::Batch(const SettingsChange& change)
{
    // The keys are shared with the copy until it changes, so a batch costs what it changes.
    InMemorySettingsStore changed = *this;
    const std::int32_t result = change(changed);
    if (result == settings_result::Success)
        d_.swap(changed.d_);
    return result;
}

} // namespace ct380
