#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

namespace ct380 {

// Result codes of the store's calls, the system's own values.
namespace settings_result {
inline constexpr std::int32_t Success = 0;
inline constexpr std::int32_t FileNotFound = 2;
inline constexpr std::int32_t AccessDenied = 5;
inline constexpr std::int32_t InvalidParameter = 87;
inline constexpr std::int32_t MoreData = 234;
} // namespace settings_result

// Value types of the store, numbered as the registry numbers them.
enum class SettingType : std::int32_t { String = 1, DWord = 4 };

struct SettingValue {
    SettingType type = SettingType::String;
    QString text;
    std::uint32_t dword = 0;

    static SettingValue Text(QString value) { return {SettingType::String, std::move(value), 0}; }
    static SettingValue Number(std::uint32_t value) { return {SettingType::DWord, {}, value}; }
    friend bool operator==(const SettingValue&, const SettingValue&) = default;
};

// A hierarchical store of typed values under backslash-separated key paths, with the
// registry's rules: key paths and value names compare case-insensitively, the empty value
// name is the key's default value.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    virtual std::int32_t CreateKey(const QString& path) = 0;
    // Removes the key and everything below it.
    virtual std::int32_t DeleteKey(const QString& path) = 0;
    virtual bool KeyExists(const QString& path) const = 0;
    virtual QStringList SubKeys(const QString& path) const = 0;
    // Creates the key when it does not exist yet.
    virtual std::int32_t SetValue(const QString& path, const QString& name,
                                  const SettingValue& value) = 0;
    // Leaves value untouched unless it answers Success.
    virtual std::int32_t QueryValue(const QString& path, const QString& name,
                                    SettingValue& value) const = 0;
    virtual std::int32_t DeleteValue(const QString& path, const QString& name) = 0;
};

// The current user's store, shared by the library and its host. Installing nullptr goes back
// to a fresh in-memory store.
SettingsStore& CurrentUserStore();
void SetCurrentUserStore(std::shared_ptr<SettingsStore> store);

} // namespace ct380
