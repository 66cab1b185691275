#pragma once

#include "core/Bitmap.h"
#include "core/json/Value.h"

#include <string>
#include <string_view>

namespace account::events {

/// The service path of a submitted photo's thumbnail; the id goes in as one encoded segment.
[[nodiscard]] std::string thumbnailPath(std::string_view photoId);
/// The thumbnail answer's "data" as a bitmap: Base64 of either alphabet (white space and missing
/// padding allowed), else the Failure "缩略图编码无效"; then an image of at most 4096 px a side,
/// reduced by powers of two to at most 512 px (core::decodeBitmap's failures otherwise). A worker's call.
[[nodiscard]] core::Bitmap decodeThumbnail(const core::json::Value& answer);

} // namespace account::events
