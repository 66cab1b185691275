#include "core/BrowserReleaseInfo.h"

#include "core/DecimalText.h"
#include "core/TextHash.h"
#include "core/record/HashCode.h"

namespace core {

std::int32_t BrowserReleaseInfo::hashCode() const
{
    return HashCode()
        .add(textHash(versionName))
        .add(textHash(pageUrl))
        .add(textHash(releaseNotes))
        .add(versionCode)
        .value();
}

std::string BrowserReleaseInfo::toString() const
{
    return "BrowserReleaseInfo(versionName=" + versionName + ", pageUrl=" + pageUrl + ", releaseNotes=" + releaseNotes
        + ", versionCode=" + (versionCode ? decimalText(*versionCode) : "null") + ")";
}

} // namespace core
