#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace osu::engine {

/// The text a host gives the requests that a reset of the page ends.
inline constexpr std::string_view kEngineRestarted = "engine restarted";

/// The user's message for the analysis page's error text (none counts as empty), by the first
/// rule that matches: an empty beatmap, a beatmap that is not osu!mania, a time-out, a restarted
/// engine (exactly "engine restarted"), a blank text ("分析失败"), else "分析失败：" and the text.
/// Never fails.
[[nodiscard]] std::string engineErrorMessage(const std::optional<std::string>& error);

} // namespace osu::engine
