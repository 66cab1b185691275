#pragma once

#include "account/signin/ZipEntry.h"

#include "core/Bytes.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace account::signin {

/// A ZIP archive (single disk, no Zip64, no extra fields or comments) of stored entries, written
/// front to back through one buffer: each local header, name and data as it comes, the central
/// directory and end record at finish(). Every entry is dated 1980-01-01 00:00 and flags its
/// name as UTF-8. The file is created (or truncated) readable by its owner only.
class StoredZipWriter {
public:
    /// Throws core::IoError when the file cannot be created.
    explicit StoredZipWriter(const std::string& path);
    ~StoredZipWriter();
    StoredZipWriter(const StoredZipWriter&) = delete;
    StoredZipWriter& operator=(const StoredZipWriter&) = delete;

    /// Appends one stored entry. Names that are not UTF-8, hold a control character, are longer
    /// than 65,535 bytes or already in the archive, and data of 2 GiB or more, are refused
    /// (InvalidArgument) before anything is written.
    void add(std::string_view name, core::ByteView data);

    /// Writes the central directory and the end record and closes the file. 65,535 entries or
    /// more are refused (InvalidArgument) before anything of the directory is written.
    void finish();

    /// Bytes written so far.
    [[nodiscard]] std::int64_t offset() const { return offset_; }
    [[nodiscard]] const std::vector<ZipEntry>& entries() const { return entries_; }

private:
    void put16(std::uint32_t value);
    void put32(std::uint32_t value);
    void put(core::ByteView bytes);
    void flush();
    void writeAll(core::ByteView bytes);
    void close() noexcept;

    int fd_ = -1;
    std::string path_;
    core::Bytes buffer_;
    std::int64_t offset_ = 0;
    std::vector<ZipEntry> entries_;
    std::unordered_set<std::string> names_;
};

} // namespace account::signin
