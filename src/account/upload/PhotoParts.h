#pragma once

#include "account/upload/UploadRequest.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace account::upload {

class UploadProgressState;

/// The size of every part of a photo but its last.
inline constexpr std::int64_t UPLOAD_PART_BYTES = 32'768;

/// How many parts a photo of `bytes` takes.
[[nodiscard]] constexpr std::int64_t uploadPartCount(std::int64_t bytes)
{
    return (bytes + UPLOAD_PART_BYTES - 1) / UPLOAD_PART_BYTES;
}

/// Sends the copy at `path` (`bytes` long) as parts 0 to partCount − 1 of the registered photo
/// `photoId` (already a path segment), each a PUT of {"data": Base64} through
/// sendUploadRequest, announced and then counted in `progress` as photo `index` + 1 of `count`.
/// Looks for cancellation before every part; a copy that ends early fails with AccountError
/// "上传缓存不完整，请重新选择照片". One part in memory at a time. Worker thread.
void sendPhotoParts(const std::string& path, std::int64_t bytes, const std::string& photoId, std::int64_t partCount,
    std::size_t index, std::size_t count, UploadProgressState& progress, const UploadRequest& request);

} // namespace account::upload
