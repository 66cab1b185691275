#pragma once

#include "core/json/Value.h"

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace account {

/// A small key-value file: one JSON object in "<app data directory>/preferences/<name>.json".
/// Nothing is cached, so every getter reads the file afresh and every instance of one name sees
/// the others' commits at once. One recursive lock serialises every read and commit of every
/// preference file in the process. Calls block on file I/O on the calling thread.
class NativePreferences {
public:
    /// Pending changes, applied by commit() as one read-merge-write of the whole file.
    class Editor {
    public:
        explicit Editor(const NativePreferences& preferences);

        /// A string; none is a pending removal.
        Editor& putString(std::string_view key, const std::optional<std::string>& value);
        Editor& putInt(std::string_view key, std::int32_t value);
        Editor& putLong(std::string_view key, std::int64_t value);
        Editor& putBoolean(std::string_view key, bool value);
        Editor& remove(std::string_view key);

        /// Re-reads the file under the lock, applies the pending changes in the order they were
        /// first made (an existing key keeps its place, a new one goes last) and replaces the file
        /// atomically. False on any failure, the file then unchanged; a file that would pass
        /// kMaxFileBytes is one. The changes stay pending, so a second commit applies them again.
        [[nodiscard]] bool commit() const;

        /// commit() for a caller that cannot go on without the change: PreferenceFileFull when the
        /// file would pass kMaxFileBytes, InvalidState("Check failed.") for any other failure.
        void commitOrFail() const;

    private:
        void put(std::string_view key, std::optional<core::json::Value> value);
        /// The commit itself; throws what went wrong.
        void write() const;

        std::string path_;
        // Insertion-ordered; none is a removal.
        std::vector<std::pair<std::string, std::optional<core::json::Value>>> changes_;
    };

    /// Largest file read, and so largest written. A larger file (written by an earlier version)
    /// is moved aside to "<name>.json.too-large", replacing any earlier one, at its first read, and
    /// reads as empty: the preferences are back to their defaults.
    static constexpr std::int32_t kMaxFileBytes = 524'288;

    /// The file of `name`, which must match "[A-Za-z0-9_-]+" (else InvalidArgument). Touches no
    /// preference file.
    [[nodiscard]] static NativePreferences open(std::string_view name);

    [[nodiscard]] const std::string& path() const { return path_; }

    /// The member's primitive text; `fallback` when it is absent or null. The getters throw when
    /// the file is not a JSON object, an oversized one cannot be set aside, or the member is an
    /// object or array.
    [[nodiscard]] std::optional<std::string> getString(
        std::string_view key, const std::optional<std::string>& fallback) const;
    /// "true" or "false" in any letter case, quoted or not; `fallback` for anything else.
    [[nodiscard]] bool getBoolean(std::string_view key, bool fallback) const;
    /// A decimal integer within 64 bits, quoted or not; `fallback` for anything else.
    [[nodiscard]] std::int64_t getLong(std::string_view key, std::int64_t fallback) const;

    /// The keys of the file's members, in file order; empty without a file.
    [[nodiscard]] std::vector<std::string> keys() const;
    [[nodiscard]] Editor edit() const { return Editor(*this); }

    /// Runs `block` while holding the lock of all preference files and returns its result.
    template <class Block> static decltype(auto) locked(Block&& block)
    {
        std::lock_guard hold(lock());
        return std::forward<Block>(block)();
    }

private:
    explicit NativePreferences(std::string path);

    static std::recursive_mutex& lock();
    /// The file's object, empty when there is no file or it was oversized and is now set aside;
    /// the caller holds the lock.
    [[nodiscard]] static core::json::Value readObject(const std::string& path);

    std::string path_;
};

} // namespace account
