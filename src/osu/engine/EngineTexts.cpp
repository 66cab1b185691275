/*
 * Puts the failure prefix before a message, even an empty one.
 */
#include "osu/engine/EngineTexts.h"

namespace osu::engine {

std::string analysisFailedWith(std::string_view message)
{
    return "分析失败：" + std::string(message);
}

} // namespace osu::engine
