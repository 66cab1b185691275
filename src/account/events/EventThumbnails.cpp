#include "account/events/EventThumbnails.h"

#include "account/events/EventJson.h"

#include "core/Base64.h"
#include "core/BitmapDecoder.h"
#include "core/Failure.h"
#include "core/PathSegment.h"

namespace account::events {

std::string thumbnailPath(std::string_view photoId)
{
    return "/v1/me/events/photos/" + core::pathSegment(photoId) + "/thumbnail";
}

core::Bitmap decodeThumbnail(const core::json::Value& answer)
{
    const std::optional<core::Bytes> bytes = core::base64DecodeLenient(jsonText(answer, "data"));
    if (!bytes) {
        throw core::Failure("缩略图编码无效");
    }
    return core::decodeBitmap(*bytes, 512, 4096);
}

} // namespace account::events
