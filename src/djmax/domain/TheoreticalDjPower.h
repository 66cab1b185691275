#pragma once

#include <cstdint>
#include <string_view>

namespace djmax {

/// The DJ POWER of a perfect play on a chart of `level` (1 to 15) and `difficulty` (one of
/// PATTERNS); core::InvalidArgument for anything else.
[[nodiscard]] double theoreticalDjPower(std::int32_t level, std::string_view difficulty);

} // namespace djmax
