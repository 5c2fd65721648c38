// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <CT380DUDeveviduze/ct380_export.h>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstdint>
#include <functional>
#include <memory>

namespace ct380 {

// Result codes of the store's calls, the system's own values.
namespace settings_result {
inline constexpr std::int32_t Success = 0;
inline constexpr std::int32_t FileNotFound = 2;
inline constexpr std::int32_t AccessDenied = 5;
inline constexpr std::int32_t InvalidHandle = 6;
inline constexpr std::int32_t NotEnoughMemory = 8;
inline constexpr std::int32_t WriteFault = 29;
inline constexpr std::int32_t LockViolation = 33;
inline constexpr std::int32_t InvalidParameter = 87;
inline constexpr std::int32_t MoreData = 234;
inline constexpr std::int32_t BadDatabase = 1009;
} // namespace settings_result

/// Value types of the store, numbered as the registry numbers them. A value of any other
/// registry type keeps its number and its raw bytes.
enum class SettingType : std::int32_t { String = 1, Binary = 3, DWord = 4 };

/// A value of the settings store: its type, and the text, number or bytes it holds.
struct SettingValue {
    /// The value's type.
    SettingType type = SettingType::String;
    /// The text of a String value.
    QString text;
    /// The number of a DWord value.
    std::uint32_t dword = 0;
    /// The data of every type other than String and DWord, and of a DWord given in another
    /// number of bytes than four (dword then holds the number its first four make).
    QByteArray bytes;

    /// A String value.
    static SettingValue Text(QString value)
    {
        return {SettingType::String, std::move(value), 0, {}};
    }
    /// A DWord value.
    static SettingValue Number(std::uint32_t value) { return {SettingType::DWord, {}, value, {}}; }
    /// A value of bytes (Binary unless type says otherwise).
    static SettingValue Bytes(QByteArray data, SettingType type = SettingType::Binary)
    {
        return {type, {}, 0, std::move(data)};
    }
    /// The same type and contents.
    friend bool operator==(const SettingValue&, const SettingValue&) = default;
};

/// Bytes the value takes as the registry's 8-bit calls hand it out: a text in the 8-bit code
/// page with its terminating zero, four for a DWord.
CT380_EXPORT std::uint32_t StoredSize(const SettingValue& value);

/// Whether a value name or a part of a key path can be kept: no NUL and no unpaired surrogate,
/// which the settings file could not tell apart from other names once written.
CT380_EXPORT bool IsStorableName(QStringView name);
/// A key path must also have no empty part and fit the one line of its section.
CT380_EXPORT bool IsStorableKeyPath(QStringView path);

class SettingsStore;
/// Several calls on a store made as one change; answers Success or the code that stopped it.
using SettingsChange = std::function<std::int32_t(SettingsStore&)>;

/// A hierarchical store of typed values under backslash-separated key paths, with the
/// registry's rules: key paths and value names compare case-insensitively, the empty value
/// name is the key's default value.
class CT380_EXPORT SettingsStore {
public:
    virtual ~SettingsStore() = default;

    /// Creates the key and every key above it; Success when it exists already.
    virtual std::int32_t CreateKey(const QString& path) = 0;
    /// Removes the key and everything below it.
    virtual std::int32_t DeleteKey(const QString& path) = 0;
    /// Whether the key exists.
    virtual bool KeyExists(const QString& path) const = 0;
    /// Names of the key's direct sub-keys; the empty path is the root of the store.
    virtual QStringList SubKeys(const QString& path) const = 0;
    /// Names of the key's values as they were first spelled; "" is the default value.
    virtual QStringList ValueNames(const QString& path) const = 0;
    /// Creates the key when it does not exist yet.
    virtual std::int32_t SetValue(const QString& path, const QString& name,
                                  const SettingValue& value) = 0;
    /// Leaves value untouched unless it answers Success.
    virtual std::int32_t QueryValue(const QString& path, const QString& name,
                                    SettingValue& value) const = 0;
    /// Removes the value of that name from the key.
    virtual std::int32_t DeleteValue(const QString& path, const QString& name) = 0;
    /// Runs change on the store as one step: its calls see each other's results, and the store
    /// keeps all of them or, when change answers anything but Success, none. The file store
    /// reads and writes its file once for the whole change, and not at all when nothing
    /// changed; it may run change twice (once on what it read, again under its lock when that
    /// changes something), so change must depend on nothing but the store it is given.
    virtual std::int32_t Batch(const SettingsChange& change) = 0;
    /// Changes whenever what the store answers may have changed, and no two contents of any
    /// stores in the process have the same number, so what was read may be kept for as long as
    /// the number stays. 0 when the store cannot tell: nothing read may then be kept.
    virtual std::uint64_t Generation() const { return 0; }
};

/// A generation no store in the process has had yet; never 0.
CT380_EXPORT std::uint64_t NewSettingsGeneration() noexcept;

/// The current user's store, shared by the library and its host. Unless one was installed, it
/// is the file store in the user's configuration folder, created on first use; installing
/// nullptr goes back to that.
CT380_EXPORT SettingsStore& CurrentUserStore();
CT380_EXPORT void SetCurrentUserStore(std::shared_ptr<SettingsStore> store);

} // namespace ct380
