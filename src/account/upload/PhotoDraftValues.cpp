/*
 * Turns stored draft text back into values, keeping only what passes its format check: a failing
 * path line is dropped, a failing id is replaced by a fresh one.
 */
#include "account/upload/PhotoDraftValues.h"

#include "account/upload/EventPhotoFiles.h"
#include "account/upload/EventPhotoPicker.h"
#include "core/IdFormats.h"
#include "core/SecureRandom.h"

namespace account::upload {

std::vector<std::string> restorePhotoPaths(std::string_view userId, std::string_view stored)
{
    std::vector<std::string> paths;
    // The limit counts accepted paths, so a dropped line uses up no place.
    while (!stored.empty() && paths.size() < EventPhotoPicker::MOST_PHOTOS) {
        const std::size_t end = stored.find_first_of("\r\n");
        const std::string_view line = stored.substr(0, end);
        if (isPickedPhotoPath(userId, line)) {
            paths.emplace_back(line);
        }
        if (end == std::string_view::npos) {
            break;
        }
        // CR LF is one break, so both characters go; a lone CR or LF takes one.
        stored.remove_prefix(end + (stored.substr(end, 2) == "\r\n" ? 2 : 1));
    }
    return paths;
}

std::string restoreUploadId(const std::optional<std::string>& stored)
{
    return stored && core::isLowerUuid(*stored) ? *stored : core::randomUuid();
}

} // namespace account::upload
