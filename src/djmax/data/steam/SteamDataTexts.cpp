#include "djmax/data/steam/SteamDataTexts.h"

#include "core/DecimalText.h"

namespace djmax::texts {

std::string steamStatusFailure(std::int64_t status)
{
    return "Steam 暂不可用（" + core::decimalText(status) + "）";
}

std::string passCountdown(const std::string& head, std::int32_t days)
{
    return days == 0 ? head + " 今日结束" : head + " 还有 " + core::decimalText(days) + " 天结束";
}

} // namespace djmax::texts
