/*
 * Builds the preview's texts that carry a name or number; the functions keep no state, and the
 * caller has already chosen the unit.
 */
#include "osu/preview/PreviewTexts.h"

#include "core/DecimalText.h"

namespace osu::preview::texts {

std::string retryInSeconds(std::int64_t seconds)
{
    return "约 " + core::decimalText(seconds) + " 秒后可重试";
}

std::string retryInMinutes(std::int64_t minutes)
{
    return "约 " + core::decimalText(minutes) + " 分钟后可重试";
}

std::string retryInHours(std::int64_t hours)
{
    return "约 " + core::decimalText(hours) + " 小时后可重试";
}

std::string connectingTo(std::string_view mirror, std::int64_t place, std::int64_t count)
{
    // The place counts from 1, so the first of two mirrors reads 1/2.
    return std::string(mirror) + " · " + core::decimalText(place) + "/" + core::decimalText(count) + " · 正在连接…";
}

std::string downloadedSoFar(std::int64_t kilobytes)
{
    // Expects kilobytes: progressText() has already divided the bytes by 1024.
    return "已下载 " + core::decimalText(kilobytes) + " KB";
}

std::string mirrorStillLimited(std::string_view mirror, std::string_view wait)
{
    return std::string(mirror) + "：仍在限流等待期，" + std::string(wait);
}

std::string mirrorTimedOut(std::string_view mirror)
{
    return std::string(mirror) + "：下载等待超时";
}

std::string mirrorFailed(std::string_view mirror, std::string_view failure, std::string_view wait)
{
    std::string line = std::string(mirror) + "：" + std::string(failure);
    // With no wait the line ends after the failure, without a dangling comma; otherwise the wait,
    // such as "约 30 秒后可重试", follows it.
    if (!wait.empty()) {
        line += "，" + std::string(wait);
    }
    return line;
}

std::string sourceUsed(std::string_view source)
{
    return "已使用" + std::string(source) + "，谱包可在本机预览";
}

std::string setDocumentName(std::int64_t setId)
{
    return "谱包 " + core::decimalText(setId) + ".osz";
}

} // namespace osu::preview::texts
