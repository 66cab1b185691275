#pragma once

#include "ui/cards/CardLayout.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace osu::ui {

struct OsuCardInput;
struct OsuCardOptions;

// The profile card's geometry and texts, in card units of its layout, as plain functions: the
// renderer only draws what these decide.

/// Where every block of the card lies for one layout, with or without the score panel. The blocks
/// stack from the footer up: score panel, statistics, performance box, player block.
struct OsuCardGeometry {
    bool portrait = true;
    double width = 0;
    double height = 0;
    double margin = 0;
    double gap = 0;
    double footer = 0;
    bool scorePanel = false;
    double panelTop = 0;
    double panelHeight = 0;
    double panelRadius = 0;
    int columns = 4;
    int rows = 1;
    double tileWidth = 0;
    double tileHeight = 0;
    double tileRadius = 0;
    double tileInset = 0;
    /// The 2 × 2 grid and the landscape card without a score panel print their tiles larger.
    bool bigTiles = false;
    double statsTop = 0;
    double boxX = 0;
    double boxTop = 0;
    double boxWidth = 0;
    double boxHeight = 0;
    double boxRadius = 0;
    double boxInset = 0;
    double labelSize = 0;
    double labelOffset = 0;
    double numberSize = 0;
    double percentileSize = 0;
    double avatarX = 0;
    double avatarTop = 0;
    double avatarSide = 0;
    double nameX = 0;
    double nameBaseline = 0;
    double nameSize = 0;
    double nameMaxWidth = 0;
    double nameMinScale = 0;
    double chipsBaseline = 0;
    double chipsSize = 0;
    double chipsMaxWidth = 0;
    /// How far down the header band and the background picture reach (T).
    double bandHeight = 0;
};

[[nodiscard]] OsuCardGeometry osuCardGeometry(cards::CardLayout layout, bool scorePanel);

/// Whether the card draws the score panel: the option is on and the input has a score.
[[nodiscard]] bool showsScorePanel(const OsuCardInput& input, const OsuCardOptions& options);

/// The name printed: the input's, or "osu! 玩家" when it is blank.
[[nodiscard]] std::string cardName(std::string_view name);
/// The avatar's stand-in letter: the name's first character upper-cased, "O" for a blank name.
[[nodiscard]] std::string avatarLetter(std::string_view name);

/// "全球前 " and the rank's percentile (rankPercent × 100: "<0.01%", two decimals below 10, one
/// from 10 up); none unless the percentile lies in 0..1 and the rank is at least 1.
[[nodiscard]] std::optional<std::string> percentileLine(
    std::optional<std::int64_t> rank, std::optional<double> rankPercent);

/// The performance box's number: the pp with two decimals and the unit "pp" after it, or
/// "表现分暂不可用" alone without pp.
struct PerformanceText {
    std::string text;
    bool unit = false;

    friend bool operator==(const PerformanceText&, const PerformanceText&) = default;
};

[[nodiscard]] PerformanceText performanceText(std::optional<double> pp);

/// One statistics tile: its label and its value ("—" when the figure is missing).
struct StatTileText {
    std::string label;
    std::string value;

    friend bool operator==(const StatTileText&, const StatTileText&) = default;
};

/// The four tiles in order: 全球排名, 地区排名, 准确率, 游玩次数.
[[nodiscard]] std::array<StatTileText, 4> statTiles(const OsuCardInput& input);

/// The footer's right-hand text: "osu! 官方公开资料", then " · 数据 " and the data date (in `zoneId`, or
/// the system's zone when empty) when the option asks for it.
[[nodiscard]] std::string footerText(
    const OsuCardInput& input, const OsuCardOptions& options, std::string_view zoneId = {});

/// A ruleset's label on the card ("osu!", "osu!taiko", "osu!catch", "osu!mania") for an index held to 0..3.
[[nodiscard]] std::string_view cardModeLabel(std::int32_t mode);

/// One chip of the score panel's mods row: its acronym, where it starts and how wide it is.
struct ModChipPlace {
    std::string acronym;
    double x = 0;
    double width = 0;
    bool icon = false;

    friend bool operator==(const ModChipPlace&, const ModChipPlace&) = default;
};

/// The mods row: the chips that fit, then how many were left out and where their "+n" goes.
struct ModRowPlan {
    std::vector<ModChipPlace> chips;
    std::size_t more = 0;
    double moreX = 0;

    friend bool operator==(const ModRowPlan&, const ModRowPlan&) = default;
};

/// The chips of `mods` (blank ones dropped, repeats once, "NM" for none) from `x` at chip size `s`
/// within `maxWidth`: each the acronym's width plus 0.8 s, and 0.9 × 2s + 4 more with an icon,
/// 0.5 s apart; the row stops at the first chip that would end past its limit.
[[nodiscard]] ModRowPlan modRowPlan(const std::vector<std::string>& mods, double x, double s, double maxWidth,
    const std::function<bool(const std::string&)>& hasIcon, const std::function<double(const std::string&)>& textWidth);

} // namespace osu::ui
