#include "shared/in_memory_settings_store.h"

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

QString FoldKeyPath(const QString& path)
{
    return TrimmedPath(path).toCaseFolded();
}

std::int32_t InMemorySettingsStore::CreateKey(const QString& path)
{
    if (!IsStorableKeyPath(path))
        return settings_result::InvalidParameter;
    // Every ancestor exists too, as in a real hive; a key keeps the spelling of its first
    // creation, and its sub-keys are spelled below it.
    QString folded;
    QString spelling;
    for (const QString& part : TrimmedPath(path).split(kSeparator)) {
        folded = folded.isEmpty() ? part.toCaseFolded() : folded + kSeparator + part.toCaseFolded();
        auto& key = keys_[folded];
        if (key.spelling.isEmpty())
            key.spelling = spelling.isEmpty() ? part : spelling + kSeparator + part;
        spelling = key.spelling;
    }
    return settings_result::Success;
}

std::int32_t InMemorySettingsStore::DeleteKey(const QString& path)
{
    const QString folded = FoldKeyPath(path);
    if (!keys_.remove(folded))
        return settings_result::FileNotFound;
    const QString prefix = DescendantPrefix(folded);
    auto it = keys_.lowerBound(prefix);
    while (it != keys_.end() && it.key().startsWith(prefix))
        it = keys_.erase(it);
    return settings_result::Success;
}

bool InMemorySettingsStore::KeyExists(const QString& path) const
{
    return keys_.contains(FoldKeyPath(path));
}

QStringList InMemorySettingsStore::SubKeys(const QString& path) const
{
    const QString prefix = DescendantPrefix(FoldKeyPath(path));
    const qsizetype depth = prefix.count(kSeparator);
    QStringList names;
    for (auto it = keys_.lowerBound(prefix); it != keys_.end() && it.key().startsWith(prefix);
         ++it) {
        if (it.key().count(kSeparator) == depth)
            names << it->spelling.section(kSeparator, -1);
    }
    return names;
}

QStringList InMemorySettingsStore::ValueNames(const QString& path) const
{
    QStringList names;
    const auto key = keys_.constFind(FoldKeyPath(path));
    if (key != keys_.constEnd()) {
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
    if (const auto created = CreateKey(path); created != settings_result::Success)
        return created;
    auto& values = keys_[FoldKeyPath(path)].values;
    // A value keeps the spelling of its name from when it was first set, as a key does.
    const auto existing = values.find(name.toCaseFolded());
    if (existing != values.end())
        existing->second = value;
    else
        values.insert(name.toCaseFolded(), {name, value});
    return settings_result::Success;
}

std::int32_t InMemorySettingsStore::QueryValue(const QString& path, const QString& name,
                                               SettingValue& value) const
{
    const auto key = keys_.constFind(FoldKeyPath(path));
    if (key == keys_.constEnd())
        return settings_result::FileNotFound;
    const auto found = key->values.constFind(name.toCaseFolded());
    if (found == key->values.constEnd())
        return settings_result::FileNotFound;
    value = found->second;
    return settings_result::Success;
}

std::int32_t InMemorySettingsStore::DeleteValue(const QString& path, const QString& name)
{
    const auto key = keys_.find(FoldKeyPath(path));
    if (key == keys_.end() || key->values.remove(name.toCaseFolded()) == 0)
        return settings_result::FileNotFound;
    return settings_result::Success;
}

std::int32_t InMemorySettingsStore::Batch(const SettingsChange& change)
{
    // The keys are shared with the copy until it changes, so a batch costs what it changes.
    InMemorySettingsStore changed = *this;
    const std::int32_t result = change(changed);
    if (result == settings_result::Success)
        *this = std::move(changed);
    return result;
}

} // namespace ct380
