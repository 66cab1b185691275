#pragma once

#include "osu/engine/Analysis.h"
#include "osu/engine/AnalysisOptions.h"

#include <string_view>

namespace osu::engine {

/// The analysis engine: the shipped analysis page in a hidden web engine on the desktop.
class BeatmapAnalyser {
public:
    virtual ~BeatmapAnalyser() = default;

    /// Analyses one .osu text with `options` (normalised inside). Blocks its worker (never Main)
    /// and ends with the task's cancellation. Fails with AnalysisException, whose message is for
    /// the user, or with the JSON decoder's failure when the page's result does not decode.
    [[nodiscard]] virtual Analysis analyze(std::string_view beatmapText, const AnalysisOptions& options) = 0;

    /// Gets the engine ready ahead of the first analysis, without waiting for it; any thread.
    virtual void prepare() = 0;
};

} // namespace osu::engine
