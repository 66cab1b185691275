#pragma once

#include "account/fortune/FortuneDay.h"
#include "account/fortune/FortuneTexts.h"

#include <string>
#include <string_view>

namespace account::fortune {

/// The card's texts for `day` in `game` ("djmax", else osu!) and, for osu!, `ruleset`.
[[nodiscard]] FortuneText fortuneText(const FortuneDay& day, std::string_view game, std::string_view ruleset);

/// The grade's name; "" outside 0 to 4.
[[nodiscard]] std::string gradeName(std::int32_t grade);

/// The dialog header's date: "2024-12-31" reads "12.31".
[[nodiscard]] std::string headerDate(std::string_view date);

} // namespace account::fortune
