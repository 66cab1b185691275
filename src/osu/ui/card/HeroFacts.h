#pragma once

#include "osu/ui/common/OsuNumbers.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace osu::engine {
struct Analysis;
struct BeatmapMeta;
} // namespace osu::engine

namespace osu::ui::card {

/// The hero's big number: the 6K level constant (badge "LV", coloured on the star scale through
/// sixKStar) or the star rating ("SR").
struct Headline {
    double value = 0;
    std::string label;
    bool sixK = false;

    /// The star value its colours follow.
    [[nodiscard]] double scaled(double shown) const { return sixK ? sixKStar(shown) : shown; }

    friend bool operator==(const Headline&, const Headline&) = default;
};

/// The 6K constant when above 0, else the star rating, else none.
[[nodiscard]] std::optional<Headline> headline(const engine::Analysis& analysis);

/// The glow behind the hero: the headline's star colour, or its readable text colour where the
/// star colour is too dark to glow (luminance below 0.04); none without a headline (the palette's
/// accent then).
[[nodiscard]] std::optional<Argb> glowColor(const std::optional<Headline>& headline);

/// The title as shown: the Unicode title, else the title, else "未命名谱面".
[[nodiscard]] std::string shownTitle(const engine::BeatmapMeta& meta);
/// "artist - title", or the title alone without an artist.
[[nodiscard]] std::string headlineText(const engine::BeatmapMeta& meta);
/// "[version]  // creator", each part only when not blank; possibly empty.
[[nodiscard]] std::string versionLine(const engine::BeatmapMeta& meta);

/// One label-value line under the capsule.
struct StatLine {
    std::string label;
    std::string value;

    friend bool operator==(const StatLine&, const StatLine&) = default;
};
/// "LN%", "Keys" and "OD", each when the meta has it.
[[nodiscard]] std::vector<StatLine> mapStats(const engine::BeatmapMeta& meta);

/// One line of the verdict, with its size (sp) chosen by its length in UTF-16 units.
struct DifficultyLine {
    std::string text;
    int size = 24;
    /// 1.18 × the size.
    double lineHeight = 0;

    friend bool operator==(const DifficultyLine&, const DifficultyLine&) = default;
};
[[nodiscard]] int difficultyLineSize(std::string_view line);
/// The engine's lines, else the numeric hint, else "—"; the star rating's line is left out where
/// the headline already shows the star rating.
[[nodiscard]] std::vector<DifficultyLine> difficultyLines(const engine::Analysis& analysis);

/// The caption without a leading bracketed tag, upper-cased; empty when nothing is left.
[[nodiscard]] std::string captionText(std::string_view caption);

} // namespace osu::ui::card
