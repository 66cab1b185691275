/*
 * Chooses the user's message for an error text by trying fixed rules in order, where the first
 * match wins. The patterns are compiled on the first call and shared by later ones. A text that
 * fits no rule is kept and shown behind the general failure prefix.
 */
#include "osu/engine/EngineErrors.h"

#include "osu/engine/EngineTexts.h"

#include "core/text/Regex.h"
#include "core/text/Whitespace.h"

namespace osu::engine {

namespace {

struct ErrorWords {
    core::text::Regex emptyBeatmap { "\\QEmpty beatmap\\E", core::text::CaseSensitivity::Insensitive };
    core::text::Regex mania { "mania", core::text::CaseSensitivity::Insensitive };
    core::text::Regex mode { "mode", core::text::CaseSensitivity::Insensitive };
    core::text::Regex timeout { "timeout", core::text::CaseSensitivity::Insensitive };
};

const ErrorWords& words()
{
    static const ErrorWords compiled;
    return compiled;
}

} // namespace

std::string engineErrorMessage(const std::optional<std::string>& error)
{
    const std::string_view message = error ? std::string_view(*error) : std::string_view();
    const ErrorWords& all = words();
    if (all.emptyBeatmap.containsMatchIn(message)) {
        return std::string(kEmptyBeatmap);
    }
    // Both words are needed, in either order; "mania timeout" lacks "mode" and so goes on to the
    // time-out rule.
    if (all.mania.containsMatchIn(message) && all.mode.containsMatchIn(message)) {
        return std::string(kNotMania);
    }
    if (all.timeout.containsMatchIn(message)) {
        return std::string(kAnalysisTimedOut);
    }
    // Unlike the patterns above, this search minds letter case. It recognises the error that
    // restartedReply sets.
    if (message.find(kEngineRestarted) != std::string_view::npos) {
        return std::string(kEngineRestartedText);
    }
    if (core::text::isBlank(message)) {
        return std::string(kAnalysisFailed);
    }
    return analysisFailedWith(message);
}

} // namespace osu::engine
