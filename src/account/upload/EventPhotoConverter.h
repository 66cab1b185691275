#pragma once

#include "core/Bytes.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace account::upload {

/// The longest side of a converted event photo.
inline constexpr std::int32_t EVENT_PHOTO_MAX_SIDE = 3200;
/// The JPEG quality of a converted event photo.
inline constexpr std::int32_t EVENT_PHOTO_QUALITY = 88;
/// The largest converted event photo: 10 MiB.
inline constexpr std::size_t EVENT_PHOTO_MAX_BYTES = 10'485'760;
/// The largest picked file read: 32 MiB.
inline constexpr std::size_t EVENT_PHOTO_MAX_SOURCE_BYTES = 33'554'432;

/// Re-encodes one picked image as the JPEG the upload takes and stores it as a new file in
/// `userId`'s picked-photo folder (eventSelectedDirectory, made 0700): upright (its EXIF
/// orientation applied), its longer side at most 3200 px (decoded scaled, so a large photo is
/// never held at full size), flattened onto white, quality 88, without metadata, at most 10 MiB.
/// The file is written 0600 under a temporary name and renamed to a lower-case UUID and ".jpg";
/// returns its path. Blocking and CPU-heavy: never on Main; ends with its task's cancellation.
///
/// Failures: the normaliser's (more than 32 MiB, a format or size no decoder takes, memory
/// running out); InvalidArgument ("照片超过10MB，请裁剪后重试") for a JPEG past 10 MiB, whose file
/// is never written; InvalidArgument ("Failed requirement.") for a user id that is not a folder
/// id; InvalidState ("Check failed.") when the file cannot be written.
[[nodiscard]] std::string convertEventPhoto(core::ByteView data, std::string_view userId);

} // namespace account::upload
