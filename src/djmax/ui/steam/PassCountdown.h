#pragma once

#include "djmax/data/steam/SteamPass.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace djmax::ui {

/// The countdown line of a season: its text, and whether it is one of the last eight days (0 to
/// 7 left), drawn semi-bold in the ink colour rather than in the muted colour.
struct PassCountdownText {
    std::string text;
    bool urgent = false;

    [[nodiscard]] bool operator==(const PassCountdownText&) const = default;
};

/// "今日结束" on the last day, "剩余 <n> 天结束" before it; none once the season is over.
[[nodiscard]] std::optional<PassCountdownText> passCountdownText(std::int32_t daysLeft);

/// The countdown of `pass` at `now`; none when it is over or its dates cannot be read.
[[nodiscard]] std::optional<PassCountdownText> passCountdown(const SteamPass& pass, std::int64_t now);

/// The state label of a season in the list: "已结束" once it has ended, "当期" for the store's
/// current season while the pass is on sale ("available"), "最近赛季" for the store's season
/// otherwise, "往期" for every other season.
[[nodiscard]] std::string passStateLabel(
    const SteamPass& pass, std::optional<std::int32_t> currentSeason, std::string_view passState, std::int64_t now);

/// Whether `pass` has ended at `now`; a season whose dates cannot be read counts as not ended.
[[nodiscard]] bool passEnded(const SteamPass& pass, std::int64_t now) noexcept;

/// "开始 — 结束", or the stored texts as they are when the start cannot be read.
[[nodiscard]] std::string passDateRange(const SteamPass& pass);

} // namespace djmax::ui
