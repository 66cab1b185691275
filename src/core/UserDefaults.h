#pragma once

#include "core/json/Value.h"

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {

/// The app's few user-defaults keys (reminder switches, the preview's settings): one JSON object
/// in one file of the application-support directory, read on first use and rewritten whole and
/// atomically on every change. Any thread may use it; every holder of the process shares one.
///
/// A file that is missing or does not hold a JSON object reads as empty and is replaced by the next
/// change. A value of another kind than asked reads as absent. A change is kept in memory even when
/// its write fails; the failure (IoError) reaches the caller, and the next change writes again.
class UserDefaults {
public:
    /// Names the file; reads nothing yet.
    explicit UserDefaults(std::string path);
    UserDefaults(const UserDefaults&) = delete;
    UserDefaults& operator=(const UserDefaults&) = delete;

    [[nodiscard]] const std::string& path() const { return path_; }

    /// The boolean under `key`; false when absent.
    [[nodiscard]] bool boolValue(std::string_view key);
    void setBool(std::string_view key, bool value);

    /// The whole number under `key`; none when absent.
    [[nodiscard]] std::optional<std::int64_t> integer(std::string_view key);
    void setInteger(std::string_view key, std::int64_t value);

    /// The texts of the array under `key` (elements that are no text are dropped); none when absent
    /// or not an array.
    [[nodiscard]] std::optional<std::vector<std::string>> stringArray(std::string_view key);
    void setStringArray(std::string_view key, const std::vector<std::string>& values);

private:
    /// The stored object, read from the file on first use; `mutex_` held.
    json::Value& values();
    void store(std::string_view key, json::Value value);

    std::string path_;
    std::mutex mutex_;
    std::optional<json::Value> values_;
};

} // namespace core
