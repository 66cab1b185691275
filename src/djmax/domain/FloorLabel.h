#pragma once

#include <optional>
#include <string>

namespace djmax {

/// The display text of a floor name: trimmed, with "F" appended to a plain number such as
/// "13" or "13.5"; nothing for an absent or blank name.
[[nodiscard]] std::optional<std::string> floorLabel(const std::optional<std::string>& floorName);

} // namespace djmax
