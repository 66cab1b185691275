#pragma once

#include "osu/engine/BeatmapMeta.h"
#include "osu/engine/DifficultyGraph.h"
#include "osu/engine/EtternaResult.h"
#include "osu/engine/ModeShare.h"
#include "osu/engine/PatternRow.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace osu::engine {

/// The analysis page's result for one osu!mania difficulty.
struct Analysis {
    /// The engine as the page names it.
    std::string engine;
    /// The page's run time.
    std::int64_t elapsedMs = 0;
    BeatmapMeta meta;
    /// The algorithm the request asked for.
    std::string selectedAlgorithm;
    /// The algorithm that computed the result (the page's choice for "Mixed"); may be blank.
    std::string actualAlgorithm;
    std::optional<double> star;
    /// The 6-key difficulty constant; shown instead of `star` when above 0.
    std::optional<double> sixKConst;
    /// The verdict, one text per line.
    std::vector<std::string> diffLines;
    /// The tier on a scale of five.
    std::int32_t level = 0;
    std::optional<double> numericDifficulty;
    std::optional<std::string> numericHint;
    bool vibro = false;
    std::string caption;
    std::vector<ModeShare> modeTags;
    /// The main mode tag; none stands for the first of `modeTags`.
    std::optional<std::string> currentModeTag;
    bool svTag = false;
    std::optional<std::string> category;
    std::vector<PatternRow> patterns;
    std::optional<EtternaResult> etterna;
    std::optional<double> interludeStar;
    std::optional<DifficultyGraph> graph;
    std::vector<std::string> errors;
    std::vector<std::string> warnings;

    [[nodiscard]] bool operator==(const Analysis& other) const;
    [[nodiscard]] std::string toString() const;
};

} // namespace osu::engine
