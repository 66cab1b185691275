#pragma once

#include "core/Bytes.h"
#include "core/async/SystemClock.h"

#include <cstdint>
#include <filesystem>
#include <list>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace images {

/// Fetched bytes kept on disk under a size bound, the least recently used going first. One file
/// per key, named by the key's SHA-256; the folder is made on the first write. Thread-safe.
/// Use order survives restarts through the files' modification times, stamped from `clock`'s wall
/// time on every write and read.
class DiskCache {
public:
    DiskCache(std::filesystem::path directory, std::uint64_t maxBytes, core::Clock& clock = core::systemClock());
    DiskCache(const DiskCache&) = delete;
    DiskCache& operator=(const DiskCache&) = delete;

    [[nodiscard]] const std::filesystem::path& directory() const { return directory_; }
    [[nodiscard]] std::uint64_t maxBytes() const { return maxBytes_; }

    /// The bytes kept for `key`, now the most recently used; none when absent or unreadable.
    [[nodiscard]] std::optional<core::Bytes> read(std::string_view key);

    /// Keeps `bytes` for `key`, replacing what was there, then drops the least recently used
    /// entries until the total fits. Bytes larger than the whole bound are not kept.
    /// Throws IoError when the folder or the file cannot be written.
    void write(std::string_view key, core::ByteView bytes);

    /// Sum of the sizes of the kept entries.
    [[nodiscard]] std::uint64_t size();

private:
    struct Entry {
        std::uint64_t bytes = 0;
        std::list<std::string>::iterator use;
    };

    /// Reads the folder once: entries in order of their modification times; stray temporary
    /// files of an interrupted write are removed.
    void loadIndex();
    void touch(const std::string& name);
    /// Stamps the entry's file with the time of its latest use.
    void stamp(const std::string& name);
    void forget(const std::string& name);
    void trim();

    std::filesystem::path directory_;
    std::uint64_t maxBytes_;
    core::Clock& clock_;
    std::mutex mutex_;
    bool indexed_ = false;
    std::uint64_t total_ = 0;
    std::uint64_t writes_ = 0;
    // Least recently used first.
    std::list<std::string> uses_;
    std::unordered_map<std::string, Entry> entries_;
};

} // namespace images
