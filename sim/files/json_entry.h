#pragma once

#include <QString>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ct380::sim {

// A diagram file that is not what it should be, at one entry (a JSON pointer such as
// "/diagram/representedObjects/3/graphic"). The loader turns it into the file's error; it never
// leaves the files module.
class MalformedEntry final : public std::exception {
public:
    MalformedEntry(QString path, QString what);

    const QString& Path() const noexcept { return path_; }
    const QString& What() const noexcept { return what_; }
    const char* what() const noexcept override { return text_.c_str(); }

private:
    QString path_;
    QString what_;
    std::string text_;
};

// One value of a diagram file with the path that leads to it. The readers raise MalformedEntry
// at that path for a missing member or a value of the wrong type, so every message names the
// entry a person has to look at. The entry refers to the document; it must outlive the entry.
class JsonEntry {
public:
    JsonEntry(const nlohmann::json& value, QString path);

    const nlohmann::json& Value() const noexcept { return *value_; }
    // "/" for the document itself.
    QString Path() const;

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
    // A finite number.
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
    // the errors it raises into MalformedEntry at this entry.
    void Guard(const std::function<void()>& step) const;

private:
    JsonEntry Child(const nlohmann::json& value, const std::string& key) const;
    void Require(bool ok, const char* expected) const;

    const nlohmann::json* value_;
    QString path_;
};

} // namespace ct380::sim
