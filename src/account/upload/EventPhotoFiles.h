#pragma once

#include "core/Bytes.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace account::upload {

// The picked event photos: JPEG files named by a lower-case UUID in one folder per user, the
// only folder photo paths are accepted from. Ids and names that become folder or file names are
// checked, never repaired.

/// 36 characters, each a lower-case hexadecimal digit or "-": the form of a user or upload id
/// that may name a folder.
[[nodiscard]] bool isFolderId(std::string_view text) noexcept;

/// A picked photo's file name: a folder id and ".jpg".
[[nodiscard]] bool isPickedPhotoName(std::string_view name) noexcept;

/// The app data directory (core::appDataDirectory), "/event-selected/" and `userId`, without
/// creating it. InvalidArgument ("Failed requirement.") for an id that is not a folder id.
[[nodiscard]] std::string eventSelectedDirectory(std::string_view userId);

/// Whether `path`, as text, lies directly in `userId`'s picked-photo folder under a picked
/// photo's name: the rule for paths read back from drafts. Nothing is touched on disk.
[[nodiscard]] bool isPickedPhotoPath(std::string_view userId, std::string_view path);

/// The bytes of one picked file, read through `path` itself (never a symbolic link) when it is a
/// regular file of at most `limit` bytes; a longer one gives `limit` + 1 bytes, so a caller
/// refuses it without reading it all. Throws core::IoError when it cannot be read.
[[nodiscard]] core::Bytes readPickedFile(const std::string& path, std::size_t limit);

/// Deletes the files of `paths` that are picked photos of `userId` (isPickedPhotoPath); any
/// other path is left alone. A missing file is no failure, nor is one that cannot be removed.
void deletePickedPhotos(std::string_view userId, const std::vector<std::string>& paths);

/// Deletes the photos of `previous` that `current` no longer names, as deletePickedPhotos: what
/// a new pick replaced.
void deleteReplacedPhotos(
    std::string_view userId, const std::vector<std::string>& previous, const std::vector<std::string>& current);

/// Deletes the picked photos in `userId`'s folder that `referenced` does not name and that were
/// last modified more than seven days before `nowMillis` (wall clock): what an upload or pick
/// that never finished left. Returns how many went. Blocking file work.
std::size_t sweepPickedPhotos(
    std::string_view userId, const std::vector<std::string>& referenced, std::int64_t nowMillis);

} // namespace account::upload
