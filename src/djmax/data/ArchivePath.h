#pragma once

#include <span>
#include <string>
#include <string_view>

namespace djmax {

/// `segment` percent-encoded as one path segment (RFC 3986): the pchar set stays as it is, every
/// other byte of its UTF-8 becomes "%" and two upper-case hexadecimal digits. A segment that is
/// "." or ".." has its dots encoded too, so that no HTTP stack takes it for a step up the path.
[[nodiscard]] std::string encodePathSegment(std::string_view segment);

/// `base` (an address whose path ends in "/") followed by the encoded `segments` joined by "/",
/// without a query.
[[nodiscard]] std::string archiveUrl(std::string_view base, std::span<const std::string> segments);

} // namespace djmax
