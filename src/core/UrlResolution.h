#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace core {

/// `reference` resolved against the absolute address `base` (RFC 3986): an absolute reference
/// replaces it, a relative one ("/x", "x", "//host/x", "?q") is resolved against it. Nothing when
/// either does not parse.
[[nodiscard]] std::optional<std::string> resolveUrl(std::string_view base, std::string_view reference);

} // namespace core
