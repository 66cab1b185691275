#pragma once

#include "osu/online/OsuRecords.h"
#include "osu/online/OsuSearchFilters.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace osu::ui {

// The texts of the beatmap search and set detail pages, decided here so that the pages only lay
// them out. Plain functions; none throws for the data it is given.

/// The query field keeps this many UTF-16 units of what is typed or pasted.
inline constexpr std::size_t kQueryUnits = 300;
/// A range bound keeps this many.
inline constexpr std::size_t kBoundUnits = 12;

/// A result row's second line: the artist, " · ", the mapper.
[[nodiscard]] std::string searchRowByline(const osu::online::OsuMapset& set);

/// A result row's third line, over the difficulties of `mode` (all without one): their ruleset
/// names once each in order of first appearance, joined by " / "; " · " and the star range
/// ("3.20—4.76 ★") when any of them has a rating; " · " and the set's status or "状态未知", the
/// status alone when the set has no difficulty of the mode.
[[nodiscard]] std::string searchRowLine(const osu::online::OsuMapset& set, std::optional<osu::online::Ruleset> mode);

/// "已加载 N 个谱包", then " · 官方匹配 T 个" when the total is known.
[[nodiscard]] std::string searchSummary(std::size_t loaded, std::optional<std::int64_t> total);

/// How many filter groups of the sheet are set; the mode, chosen on the form, does not count.
[[nodiscard]] std::int32_t sheetFilterCount(const osu::online::OsuSearchFilters& filters);
/// The filter button's name: "筛选", or "筛选 · N" with N groups set.
[[nodiscard]] std::string filterButtonText(std::int32_t count);
/// The sheet's filters that are set, as the form shows them under its field: "已启用筛选：", then
/// the status, "排序 " and its label, each range ("星级 4–6", "BPM ≥ 180", "时长 ≤ 120 秒"), "流派 "
/// and "语言 " with their labels, joined by " · "; empty when none is set.
[[nodiscard]] std::string activeFiltersText(const osu::online::OsuSearchFilters& filters);

/// The mode tab a filter's mode selects: its API name, "all" without one.
[[nodiscard]] std::string modeTabValue(const osu::online::OsuSearchFilters& filters);
/// The filters with the mode of tab `value`: the ruleset of that API name, none for "all" or any
/// other value.
[[nodiscard]] osu::online::OsuSearchFilters withModeTab(osu::online::OsuSearchFilters filters, std::string_view value);

/// A choice button's caption: the label, " · ", then the label of the option whose value is
/// `value`, or `value` itself when none is.
[[nodiscard]] std::string choiceCaption(
    std::string_view label, std::string_view value, std::span<const osu::online::TextOption> options);
[[nodiscard]] std::string choiceCaption(
    std::string_view label, std::int32_t value, std::span<const osu::online::NumberOption> options);

/// The stars with two decimals and " ★" ("5.04 ★", "— ★").
[[nodiscard]] std::string starsFact(std::optional<double> stars);
/// The BPM with one decimal ("174.0", "—").
[[nodiscard]] std::string bpmFact(std::optional<double> bpm);

/// The chooser button's note: the ruleset name, " · ", the stars, " ★ · ", the set's number of
/// difficulties, " 个难度"; "—" for the name and the stars while nothing is chosen.
[[nodiscard]] std::string chooserNote(const osu::online::OsuMap* chosen, std::size_t difficulties);
/// A menu entry's note: the ruleset name, " · ", the stars, " ★".
[[nodiscard]] std::string difficultyNote(const osu::online::OsuMap& map);
/// The status tag of a difficulty: its own status, else its set's, else "状态未知".
[[nodiscard]] std::string statusTag(const osu::online::OsuMap& map, const osu::online::OsuMapset& set);
/// "bid 1234567 · 谱包 456789", with "—" for a difficulty without an id.
[[nodiscard]] std::string idNote(std::optional<std::int64_t> mapId, std::int64_t setId);

/// The official site's page of a set or a difficulty: `origin` (the configured site), the path
/// and the id in decimal. Only a positive id makes a page; the answer's own addresses never do.
[[nodiscard]] std::optional<std::string> officialSetPage(std::string_view origin, std::int64_t setId);
[[nodiscard]] std::optional<std::string> officialBeatmapPage(
    std::string_view origin, std::optional<std::int64_t> mapId);

} // namespace osu::ui
