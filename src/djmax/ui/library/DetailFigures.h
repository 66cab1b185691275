#pragma once

#include "djmax/data/AppData.h"
#include "djmax/domain/Song.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace djmax::ui {

/// The difficulties in the order every chooser shows them.
inline constexpr std::string_view kDifficultyOrder[] = { "NM", "HD", "MX", "SC" };

/// The difficulty the detail page shows in key mode `mode`: `pattern` when the song has that
/// chart, else the first of NM, HD, MX, SC it has, else none. It never changes what was asked.
[[nodiscard]] std::optional<std::string> shownPattern(
    const Song& song, std::int32_t mode, const std::optional<std::string>& pattern);

/// The player's score on one chart, as the detail page's score block shows it.
struct ScoreBlock {
    /// A record exists: the figures below are set.
    bool hasRecord = false;
    double rate = 0;
    /// The count-up key: song id, key mode and difficulty joined by ":", so a chart counts up once per run.
    std::string countKey;
    /// "98.76%".
    std::string rateText;
    /// "123.46 DJP", or "—" without DJ POWER.
    std::string power;
    /// "pp", "mc" or empty: the emblem beside the figure.
    std::string badge;
    /// "<nickname> · <date time>", with " · 缓存" while the last refresh failed.
    std::string footer;
    /// Without a record: "暂无记录", the last failure's text, or "先设置查分玩家".
    std::string note;
};

[[nodiscard]] ScoreBlock scoreBlock(const AppData& data, const Song& song, std::int32_t mode, std::string_view pattern);

/// The chart's score at each history point of key mode `mode` that holds it, in history order.
[[nodiscard]] std::vector<std::pair<std::int64_t, double>> curvePoints(
    const AppData& data, std::int32_t songId, std::int32_t mode, std::string_view pattern);

/// One row of a song's catalog-change timeline.
struct TimelineRow {
    std::string label;
    /// "<before> → <after>".
    std::string change;
    /// "发现于 <date time>".
    std::string found;
    /// The rail joins the previous and the next row.
    bool lineAbove = false;
    bool lineBelow = false;
};

/// The last eight catalog changes of song `songId`, in list order.
[[nodiscard]] std::vector<TimelineRow> timelineRows(const std::vector<CatalogChange>& changes, std::int32_t songId);

/// The facts of one chart: "4B · SC" and the three tiles, "—" where the supplement says nothing.
struct ChartFacts {
    std::string heading;
    std::string bpm = "—";
    std::string notes = "—";
    std::string duration = "—";
    std::optional<std::string> source;
};

[[nodiscard]] ChartFacts chartFacts(const Supplement* supplement, std::int32_t mode, std::string_view pattern);

} // namespace djmax::ui
