#pragma once

#include <string>
#include <string_view>

namespace core::text {

/// The Unicode NFKC form of `text` (compatibility decomposition, then canonical
/// composition): full-width letters and digits become ASCII, "ﬁ" becomes "fi".
[[nodiscard]] std::string normalizeNfkc(std::string_view text);

} // namespace core::text
