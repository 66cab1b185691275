#pragma once

#include <string_view>

namespace djmax {

/// The nickname that, configured as the player (Repository::configure), switches the data space into
/// demo mode instead of naming a player. The demo data's own nickname is another text (texts::kDemoNickname).
inline constexpr std::string_view kDemoModeNickname = "样例值308417";

} // namespace djmax
