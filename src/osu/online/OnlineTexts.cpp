#include "osu/online/OnlineTexts.h"

namespace osu::online::texts {

std::string retryAfter(std::string_view seconds)
{
    return "请求过于频繁，请" + std::string(seconds) + "秒后重试";
}

std::string officialHttpFailed(std::string_view status)
{
    return "osu! 请求失败（HTTP " + std::string(status) + "）";
}

std::string veyraHttpFailed(std::string_view status)
{
    return "veyra请求失败（HTTP " + std::string(status) + "）";
}

std::string notNonNegative(std::string_view label)
{
    return std::string(label) + " 请输入非负数字";
}

std::string boundsReversed(std::string_view label)
{
    return std::string(label) + " 下限不能大于上限";
}

std::string onlyHosts(std::string_view host, std::string_view alternateHost)
{
    return "仅支持" + std::string(host) + "或" + std::string(alternateHost) + "玩家主页链接";
}

} // namespace osu::online::texts
