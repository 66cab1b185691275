#pragma once

#include "osu/data/ZipEntry.h"

#include "core/Bytes.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace osu {

class ByteSource;

/// The most a central directory may hold: 8 MiB.
inline constexpr std::int64_t kMaxZipDirectoryBytes = 8'388'608;

/// The default cap on one entry's uncompressed size: 16 MiB, the largest .osu file.
inline constexpr std::int64_t kDefaultZipEntryCap = 16'777'216;

// A small subset of the ZIP layout: one disk, no ZIP64, no encryption, entries stored or
// deflated. Wherever the archive's own numbers are wrong the answer is none, never an error;
// only the source's own failures reach the caller. Both block: call them off Main.

/// The central directory in order, read with exactly two reads (the tail and the directory), or
/// none. Tolerant mode (`strict` false) keeps the entries before a damaged record; strict mode
/// also requires one disk, matching counts, the comment ending the file, the directory before
/// the end record and the records filling it exactly.
[[nodiscard]] std::optional<std::vector<ZipEntry>> readZipEntries(const ByteSource& source, bool strict);

/// The entry's uncompressed bytes, or none: a declared size above `maxSize` (checked before
/// anything is read or allocated; caps above 1 GiB count as 1 GiB), a compressed size that runs
/// past the file or that no deflate stream of that size needs, a bad local header, a damaged
/// stream or a size mismatch.
[[nodiscard]] std::optional<core::Bytes> readZipEntry(
    const ByteSource& source, const ZipEntry& entry, std::int64_t maxSize = kDefaultZipEntryCap);

} // namespace osu
