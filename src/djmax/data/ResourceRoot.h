#pragma once

#include "core/Bytes.h"

#include <string_view>

namespace djmax {

/// The read-only files shipped with the app (documents, licence texts, pictures), named by
/// paths relative to the resource directory with "/" separators, such as "songs.json",
/// "licenses/Apache-2.0.txt" or "drawable/star_nm_1.png".
class ResourceRoot {
public:
    virtual ~ResourceRoot() = default;

    /// The whole file. Throws core::IoError naming the path, with notFound() set when the
    /// file does not exist; blocks the caller for the length of the read.
    [[nodiscard]] virtual core::Bytes read(std::string_view relativePath) const = 0;
};

} // namespace djmax
