/*
 * Builds the request path for a submitted photo's thumbnail and turns the service's answer to it
 * into a bitmap, reporting failures as exceptions.
 */
#include "account/events/EventThumbnails.h"

#include "account/events/EventJson.h"
#include "account/events/EventTexts.h"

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
    // Undecodable text stops here with the panel's own message, before the image decoder runs.
    if (!bytes) {
        throw core::Failure(THUMBNAIL_UNREADABLE);
    }
    return core::decodeBitmap(*bytes, 512, 4096);
}

} // namespace account::events
