#pragma once

#include "core/record/OrderedMap.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace djmax {

/// DJ POWER goals: goal key to goal, in the order they were set.
using PowerGoals = core::OrderedMap<std::string, double>;

/// The form of a goal key, matched against the whole key: the player number has no leading zero.
inline constexpr std::string_view POWER_GOAL_KEY_PATTERN = "djmax:[1-9][0-9]*:(4|5|6|8)";

/// True when the whole of `key` matches POWER_GOAL_KEY_PATTERN.
[[nodiscard]] bool isPowerGoalKey(std::string_view key) noexcept;

/// True for a goal that can be stored: finite, from 0 to 10000.
[[nodiscard]] bool isPowerGoal(double goal) noexcept;

/// "djmax:<user>:<button>", both in decimal; nothing is checked.
[[nodiscard]] std::string powerGoalKey(std::int64_t user, std::int32_t button);

/// The valid goals of a stored goals text (a JSON object of numbers), in its order. A text that is not
/// such an object as a whole (not JSON, not an object, a member that is not a number), and no text,
/// give no goals; single members with an invalid key or goal are dropped.
[[nodiscard]] PowerGoals parsePowerGoals(std::optional<std::string_view> text);

/// The goals as the compact JSON object they are stored as.
[[nodiscard]] std::string encodePowerGoals(const PowerGoals& goals);

} // namespace djmax
