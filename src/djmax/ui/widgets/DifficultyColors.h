#pragma once

#include "ui/motion/Color.h"

#include <string_view>

namespace djmax::ui {

/// The colour of a difficulty code ("NM", "HD", "MX"; anything else as "SC") on the dark theme.
[[nodiscard]] motion::Color difficultyColorDark(std::string_view code);

/// The colour of a difficulty code on the given theme.
[[nodiscard]] motion::Color difficultyColor(std::string_view code, bool dark);

} // namespace djmax::ui
