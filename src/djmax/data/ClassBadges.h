#pragma once

#include "djmax/data/Drawables.h"

#include <array>
#include <optional>
#include <string_view>

namespace djmax {

/// The badge picture of a DJ CLASS text: the one badge of BEGINNER or THE LORD OF DJMAX, else
/// the family's badge of the stage; nothing when the text names no class.
[[nodiscard]] std::optional<DrawableResource> classBadge(std::string_view classText);

/// The four star pictures of a difficulty: unlit, then lit for levels 1–5, 6–10 and 11–15.
/// "SC" (exactly) has its own set; every other code shares the NM set.
[[nodiscard]] const std::array<DrawableResource, 4>& starIcons(std::string_view code);

} // namespace djmax
