#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace account::upload {

/// Upload folders older than this are deleted, whoever they belong to: seven days.
inline constexpr std::int64_t UPLOAD_FOLDER_LIFETIME_MILLIS = 604'800'000;
/// The most one user's other upload folders may hold together: 192 MiB.
inline constexpr std::int64_t UPLOAD_FOLDERS_MAX_BYTES = 201'326'592;

/// Removes stale upload folders under `root` ("<caches>/qz-event-uploads"), never `keep`: every
/// user's folder last modified more than seven days before `nowMillis`, then, oldest first, the
/// folders of `userId` alone while theirs hold more than 192 MiB together (another user's
/// uploads never count against this one's). Only folders named by folder ids, in user folders so
/// named, are candidates; files lying beside them are left alone. Blocking file work; a folder
/// that cannot be listed counts as empty, and a removal that fails throws its IoError.
void pruneStaleUploads(
    const std::string& root, const std::string& keep, std::string_view userId, std::int64_t nowMillis);

} // namespace account::upload
