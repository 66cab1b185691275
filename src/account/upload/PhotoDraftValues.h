#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace account::upload {

/// The photo paths of a ":uris" draft: its lines (split at line feeds, carriage returns or both)
/// that are picked photos of `userId` (isPickedPhotoPath: directly in the user's folder, named by
/// a UUID and ".jpg"), the first six in stored order. Anything else is dropped.
[[nodiscard]] std::vector<std::string> restorePhotoPaths(std::string_view userId, std::string_view stored);

/// The upload id of an ":id" draft when it is a lower-case UUID; otherwise (none stored, or
/// anything else) a new random one.
[[nodiscard]] std::string restoreUploadId(const std::optional<std::string>& stored);

} // namespace account::upload
