#include "core/BrowserReleaseInfo.h"

#include "core/DecimalText.h"
#include "core/TextHash.h"

namespace core {

std::int32_t BrowserReleaseInfo::hashCode() const
{
    std::uint32_t hash = static_cast<std::uint32_t>(textHash(versionName));
    hash = hash * 31u + static_cast<std::uint32_t>(textHash(pageUrl));
    hash = hash * 31u + static_cast<std::uint32_t>(textHash(releaseNotes));
    const auto bits = static_cast<std::uint64_t>(versionCode.value_or(0));
    hash = hash * 31u + (versionCode ? static_cast<std::uint32_t>(bits ^ (bits >> 32)) : 0u);
    return static_cast<std::int32_t>(hash);
}

std::string BrowserReleaseInfo::toString() const
{
    return "BrowserReleaseInfo(versionName=" + versionName + ", pageUrl=" + pageUrl + ", releaseNotes=" + releaseNotes
        + ", versionCode=" + (versionCode ? decimalText(*versionCode) : "null") + ")";
}

} // namespace core
