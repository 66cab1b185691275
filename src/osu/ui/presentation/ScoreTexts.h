#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace osu::ui {

// The texts of the score pages that come from a score's data, decided here so that the pages
// only lay them out. Plain functions; none throws for the data it is given.

/// A ruleset's name by its ordinal: "osu!", "osu!taiko", "osu!catch", "osu!mania"; "未知模式" for
/// any other value, negative ones included.
[[nodiscard]] std::string modeLabel(std::int32_t mode);

/// The mods to show of a score's mod text: the text split at blanks, empty pieces dropped, each
/// acronym once in the order of the text; ["NM"] when nothing is left.
[[nodiscard]] std::vector<std::string> displayedMods(std::string_view mods);

/// The chips a compact row shows: the first five mods, and how many more there are.
struct CompactMods {
    std::vector<std::string> shown;
    std::size_t more = 0;

    friend bool operator==(const CompactMods&, const CompactMods&) = default;
};

inline constexpr std::size_t kCompactModLimit = 5;

[[nodiscard]] CompactMods compactMods(std::vector<std::string> mods);

/// The grade's letters: "SS" for exactly "X", "SSH" for exactly "XH", any other as it is.
[[nodiscard]] std::string gradeLabel(std::string_view grade);

/// "★ " and the rating with two decimals, or "★ —".
[[nodiscard]] std::string starBadgeText(std::optional<double> stars);

/// A map's title, or "谱面资料暂不可用" when it is blank.
[[nodiscard]] std::string mapTitle(std::string_view title);

/// The play time in the device's zone ("2024-05-01 20:34") when it is an ISO instant with its
/// offset; else as the source wrote it: its first 16 characters with each "T" a blank.
[[nodiscard]] std::string playTimeText(std::string_view time);

/// A length in seconds as minutes, ":" and two-digit seconds (65 → "1:05", 4500 → "75:00"); "—"
/// without one.
[[nodiscard]] std::string lengthText(std::optional<std::int64_t> seconds);

/// The label of a judgement by its key, on a mania score or another.
[[nodiscard]] std::string judgementLabel(std::string_view key, bool mania);

/// One row of the judgement table: one or two (label, value) entries.
using JudgementRow = std::vector<std::pair<std::string, std::string>>;

/// The statistics in rows of two, in their order; the last row holds one when the count is odd.
[[nodiscard]] std::vector<JudgementRow> judgementRows(
    const std::vector<std::pair<std::string, std::string>>& statistics, bool mania);

/// The client word and the time: "lazer", "stable", else "veyra 私服成绩" for a score of the private
/// server or "官方成绩", then " · " and playTimeText of the time or "游玩时间未知".
[[nodiscard]] std::string playKindLine(
    std::optional<bool> lazer, const std::optional<std::string>& time, bool privateServer);

/// For a converted map (its native mode known and unlike the score's): "成绩模式 osu!taiko；谱面原生模式 osu!".
[[nodiscard]] std::optional<std::string> convertedModeNote(std::int32_t scoreMode, std::int32_t mapMode);

/// A count in plain digits, or "—".
[[nodiscard]] std::string countText(std::optional<std::int64_t> count);

/// "#" and the rank's digits, or "—".
[[nodiscard]] std::string rankText(std::optional<std::int64_t> rank);

} // namespace osu::ui
