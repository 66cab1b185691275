#pragma once

#include <string>
#include <string_view>

namespace djmax {

class ResourceRoot;

/// A shipped text file read whole, every call anew: `name` is relative to the resource
/// directory ("songs.json", "licenses/Apache-2.0.txt"). Ill-formed UTF-8 becomes U+FFFD; a
/// leading byte-order mark stays. A missing file fails with core::IoError naming its path.
[[nodiscard]] std::string bundledText(const ResourceRoot& root, std::string_view name);

} // namespace djmax
