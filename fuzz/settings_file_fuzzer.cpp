// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

// Any bytes read as the settings file: reading never fails, and whatever was read, written back
// unchanged or after a change, reads back as exactly what was meant, with every line that could
// not be read still there.
#include "shared/registry_document.h"
#include <CT380DUDeveviduze/shared/in_memory_settings_store.h>

#include <cstdint>
#include <cstdlib>

namespace {

using namespace ct380;

QStringList AllKeys(const SettingsStore& store, const QString& path = {})
{
    QStringList keys;
    for (const QString& child : store.SubKeys(path)) {
        const QString key = path.isEmpty() ? child : path + QLatin1Char('\\') + child;
        keys << key << AllKeys(store, key);
    }
    return keys;
}

qsizetype ProblemsOf(const RegistryDocument& document)
{
    qsizetype count = 0;
    for (const RegistryProblem& problem : document.Problems())
        count += problem.text.isEmpty() ? 0 : 1;
    return count;
}

// A change of every kind the store makes, chosen by the first byte: values set, replaced and
// removed, keys removed and added.
InMemorySettingsStore Changed(const InMemorySettingsStore& model, std::uint8_t seed)
{
    InMemorySettingsStore changed = model;
    const QStringList keys = AllKeys(model);
    for (qsizetype k = 0; k < keys.size(); ++k) {
        const QString& key = keys[k];
        const QStringList names = changed.ValueNames(key);
        const QString name = names.isEmpty() ? QStringLiteral("new") : names.front();
        switch ((seed + k) % 6) {
        case 1:
            changed.SetValue(key, name, SettingValue::Number(static_cast<std::uint32_t>(k)));
            break;
        case 2:
            changed.DeleteValue(key, name);
            break;
        case 3:
            changed.DeleteKey(key);
            break;
        case 4:
            changed.SetValue(key + QStringLiteral("\\Added"), QString(),
                             SettingValue::Text(QStringLiteral("a\r\n\"b\"\\") + QChar::Null));
            break;
        case 5:
            changed.SetValue(key, QStringLiteral("Bytes"),
                             SettingValue::Bytes(QByteArray(100, 'x'), SettingType::Binary));
            break;
        default:
            break;
        }
    }
    changed.SetValue(QStringLiteral("Software\\Fuzz"), QStringLiteral("Seed"),
                     SettingValue::Number(seed));
    return changed;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const RegistryDocument document = RegistryDocument::Read(bytes);
    const InMemorySettingsStore& model = document.Model();

    const RegistryDocument same = RegistryDocument::Read(document.WithModel(model).Bytes());
    if (!(same.Model() == model) || ProblemsOf(same) != ProblemsOf(document))
        std::abort();

    const InMemorySettingsStore changed = Changed(model, size > 0 ? data[0] : 0);
    const RegistryDocument written = document.WithModel(changed);
    if (!(RegistryDocument::Read(written.Bytes()).Model() == changed))
        std::abort();
    // A second change on the document written keeps to the same rule.
    if (!(RegistryDocument::Read(written.WithModel(model).Bytes()).Model() == model))
        std::abort();
    return 0;
}
