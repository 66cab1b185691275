#include "osu/engine/EngineErrors.h"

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
        return "谱面内容为空";
    }
    if (all.mania.containsMatchIn(message) && all.mode.containsMatchIn(message)) {
        return "不是 osu!mania 谱面";
    }
    if (all.timeout.containsMatchIn(message)) {
        return "分析超时，请重试";
    }
    if (message.find(kEngineRestarted) != std::string_view::npos) {
        return "分析引擎已重启，请重试";
    }
    if (core::text::isBlank(message)) {
        return "分析失败";
    }
    return "分析失败：" + std::string(message);
}

} // namespace osu::engine
