// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "sim/engine/json_state.h"

#include <QString>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace ct380::sim {

// One value of a diagram file. The readers raise json_state::EntryError at the value for a
// missing member or a value of the wrong type or range; the loader turns the value into its
// JSON pointer ("/diagram/representedObjects/3/graphic"), so every message names the entry a
// person has to look at. The entry refers to the document; it must outlive the entry.
class JsonEntry {
public:
    explicit JsonEntry(const nlohmann::json& value) : value_(&value) {}

    const nlohmann::json& Value() const noexcept { return *value_; }

    bool Has(const char* key) const;
    // A member that must be there.
    JsonEntry Member(const char* key) const;
    std::optional<JsonEntry> OptionalMember(const char* key) const;
    // The entries of an array, or the members of an object with their keys.
    std::vector<JsonEntry> Items() const;
    std::vector<std::pair<QString, JsonEntry>> Members() const;

    QString Text() const;
    std::int32_t Int32() const;
    std::int64_t Int64() const;
    // A finite number of a size a drawing can hold.
    double Number() const;
    bool Flag() const;

    // A member's value, or the fallback when the member is absent.
    QString TextOr(const char* key, const QString& fallback) const;
    std::int32_t Int32Or(const char* key, std::int32_t fallback) const;
    double NumberOr(const char* key, double fallback) const;
    bool FlagOr(const char* key, bool fallback) const;
    std::optional<QString> OptionalText(const char* key) const;

    [[noreturn]] void Fail(const QString& what) const;
    // Runs a step that reads this entry through code of its own (the engine's readers), turning
    // the errors it raises into EntryError at this entry.
    template <class Step> void Guard(Step&& step) const
    {
        json_state::Located(*value_, std::forward<Step>(step));
    }

private:
    const nlohmann::json* value_;
};

} // namespace ct380::sim
