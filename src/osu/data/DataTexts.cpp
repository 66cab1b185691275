#include "osu/data/DataTexts.h"

#include "core/DecimalText.h"

namespace osu::texts {

std::string beatmapNotFound(std::int64_t id)
{
    return "找不到该谱面（bid " + core::decimalText(id) + "）";
}

std::string downloadFailed(std::int32_t status)
{
    return "下载失败（HTTP " + core::decimalText(status) + "），请稍后重试";
}

std::string hostUnreachable(std::string_view host)
{
    return "无法连接 " + std::string(host) + "，请检查网络";
}

std::string hostTimedOut(std::string_view host)
{
    return "连接 " + std::string(host) + " 超时，请重试";
}

std::string notMania(std::string_view modeName)
{
    return "这是 " + std::string(modeName) + " 谱面 · 仅支持 osu!mania";
}

} // namespace osu::texts
