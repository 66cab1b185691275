#pragma once

#include "osu/ui/card/CardColors.h"

#include <cstdint>
#include <string>
#include <vector>

namespace osu::engine {
struct Analysis;
struct AnalysisOptions;
} // namespace osu::engine

namespace osu::ui::card {

/// One chip of the hero's chip row.
struct Chip {
    enum class Kind {
        /// Filled in a mode tag's colours.
        Mode,
        /// Outlined in the line colour.
        Outline,
        /// Outlined, with a coloured dot before "label value".
        Metric,
    };
    Kind kind = Kind::Outline;
    /// Mode: the tag as the engine wrote it (the element's name is "osu-mode:<tag>").
    std::string tag;
    /// The text shown; for a metric, the muted part before the value.
    std::string label;
    /// Metric only.
    std::string value;
    /// Mode only.
    ChipColors dark {};
    ChipColors light {};
    /// Metric only: the dot, a star colour.
    Argb dot = 0;

    friend bool operator==(const Chip&, const Chip&) = default;
};

/// The chips in their order: mode tags, SV, category, MSD, Interlude, vibro, then the rate and
/// the flags the analysis ran with.
[[nodiscard]] std::vector<Chip> tagChips(const engine::Analysis& analysis, const engine::AnalysisOptions& options);

/// An MSD on the star scale: 0 below 0, else min(msd, 45) / 45 × 10 (NaN stays NaN).
[[nodiscard]] double msdStars(double msd);

/// The errors, then the warnings, each text that names the MSD's junk verdict reworded, without
/// repeats; empty when there is nothing to say.
[[nodiscard]] std::vector<std::string> noticeLines(const engine::Analysis& analysis);

/// The level meter's description: "难度档位 <level>/5".
[[nodiscard]] std::string levelDescription(std::int32_t level);

} // namespace osu::ui::card
